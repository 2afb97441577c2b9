#include "enemies/markers/ui_enemy_hud_target_presenter.h"

#include "enemies/markers/enemies_huds_targets_config.h"
#include "enemies/markers/ui_enemy_hud_target_view.h"
#include "engine/render/camera.h"
#include "engine/scene/pools.h"

namespace enemies {
namespace {

Vector2 ClampInto(const Rect& area, Vector2 point) {
    return {Math::Clamp(point.x, area.Min().x, area.Max().x), Math::Clamp(point.y, area.Min().y, area.Max().y)};
}

} // namespace

void UIEnemyHudTargetPresenter::UpdateView(const EnemiesHudsTargetsConfig& config) {
    const std::optional<Vector2> point = PointToMark(config);
    if (!point) return DespawnView();
    if (!_view) {
        _view = Pools::Spawn(config.HudTargetViewTemplate(), _model.Container);
        _view->ChangeVisible(true, false);
    }
    UpdateViewPosition(*point, config.MaxDistanceFromCenter());
}

void UIEnemyHudTargetPresenter::DespawnView() {
    if (const UIEnemyHudTargetView* view = std::exchange(_view, nullptr)) Pools::Despawn(view->GetObject());
}

std::optional<Vector2> UIEnemyHudTargetPresenter::PointToMark(const EnemiesHudsTargetsConfig& config) const {
    const Camera* camera = _model.WorldCamera;
    if (!_model.Target || !camera || _model.MaxDistanceFromCamera <= 0) return {};
    const Vector3 position = _model.Target->Position();
    if (Math::Distance(camera->GetTransform().Position(), position) > _model.MaxDistanceFromCamera) return {};

    const Vector3 projected = camera->WorldToScreenPoint(position + config.WorldOffset());
    // Behind the camera a projection comes out mirrored through the centre, often inside the screen: taken as it is, a
    // zombie at the player's back would get no marker, or one on the wrong side. So it is mirrored back, and always
    // marked.
    const bool isBehind = projected.z < 0;
    const Vector2 onScreen = isBehind ? camera->PixelSize() - Vector2(projected) : Vector2(projected);
    const Vector2 point = onScreen + Vector2(config.UIOffset());
    if (!isBehind && ClampInto(_model.ContainerArea, point) == point) return {};
    return point;
}

void UIEnemyHudTargetPresenter::UpdateViewPosition(Vector2 point, float maxDistanceFromCenter) {
    const Vector2 center(_model.Container->Position());
    const float radius = maxDistanceFromCenter * Math::Min(center.x, center.y);
    const Vector2 position = ClampInto(_model.ContainerOffsetArea, center + Math::Normalized(point - center) * radius);
    _view->ChangePosition({position, 0}, true);
    _view->ChangeRotation(Math::LookRotation({position - center, 0}, _model.Container->Forward()));
}

} // namespace enemies
