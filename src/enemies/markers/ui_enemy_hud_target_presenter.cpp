/*
 * Projects a target onto the screen, decides whether it needs a marker and places that marker on a
 * circle round the centre. UpdateView stores the positions in the model first, since the
 * visibility tests and the placing read them from there. A view is taken from the pool when the
 * marker appears and given back when it hides or the presenter is disposed of.
 */
#include "enemies/markers/ui_enemy_hud_target_presenter.h"

#include "enemies/markers/enemies_huds_targets_config.h"
#include "enemies/markers/ui_enemy_hud_target_view.h"
#include "engine/render/camera.h"
#include "engine/scene/pools.h"

namespace enemies {
namespace {

// Points on the edges count as inside.
bool Contains(const Rect& area, Vector2 point) {
    return point.x >= area.Min().x && point.x <= area.Max().x && point.y >= area.Min().y && point.y <= area.Max().y;
}

} // namespace

void UIEnemyHudTargetPresenter::UpdateView(const EnemiesHudsTargetsConfig& commonConfig) {
    _model.ViewPosition = CalculatePosition(_model, commonConfig);
    _model.WorldPosition = UpdatePosition(_model.ViewPosition, commonConfig);
    UpdateVisible(commonConfig);
    // A visible model has its view by now, as UpdateVisible has just run; UpdateViewPosition needs
    // it.
    if (_model.IsVisible) UpdateViewPosition();
}

void UIEnemyHudTargetPresenter::SetVisible(bool isVisible, bool isImmediate,
                                           const EnemiesHudsTargetsConfig& commonConfig) {
    _model.IsVisible = isVisible;
    if (isVisible && !_view) {
        SpawnView(commonConfig);
        _view->ChangeVisible(true, isImmediate);
    } else if (!isVisible) {
        // Hiding gives the view back at once, so only appearing fades.
        DespawnView();
    }
}

void UIEnemyHudTargetPresenter::SetContainerAreas(const Rect& inner, const Rect& offset) {
    _model.ContainerArea = inner;
    _model.ContainerOffsetArea = offset;
}

void UIEnemyHudTargetPresenter::SpawnView(const EnemiesHudsTargetsConfig& commonConfig) {
    _view = Pools::Spawn(commonConfig.HudTargetViewTemplate(), _model.Container);
}

void UIEnemyHudTargetPresenter::DespawnView() {
    // The member is emptied first, so a second call does nothing.
    if (const UIEnemyHudTargetView* view = std::exchange(_view, nullptr)) Pools::Despawn(view->GetObject());
}

// Behind the camera a projection comes out mirrored through the centre, often inside the screen: taken as it is, a
// zombie at the player's back would get no marker, or one on the wrong side. So it is mirrored back, keeps its negative
// depth, and is always marked.
Vector3 UIEnemyHudTargetPresenter::CalculatePosition(const UIEnemyHudTargetModel& model,
                                                     const EnemiesHudsTargetsConfig& config) {
    const Camera* camera = model.WorldCamera;
    if (!model.Target || !camera) return Math::Zero;
    const Vector3 projected = camera->WorldToScreenPoint(model.Target->Position() + config.WorldOffset());
    if (projected.z >= 0) return projected;
    // On a screen of 1000 by 500 a point at (300, 100) with depth -2 becomes (700, 400) with depth
    // -2.
    return {camera->PixelSize() - Vector2(projected), projected.z};
}

Vector3 UIEnemyHudTargetPresenter::UpdatePosition(Vector3 viewPosition, const EnemiesHudsTargetsConfig& config) {
    return viewPosition + config.UIOffset();
}

// The target must exist, which UpdateVisible checks beforehand. A distance equal to the limit
// still counts as near.
bool UIEnemyHudTargetPresenter::IsVisibleByDistance(const UIEnemyHudTargetModel& model) {
    const Camera* camera = model.WorldCamera;
    return camera && model.MaxDistanceFromCamera > 0 &&
           Math::Distance(camera->GetTransform().Position(), model.Target->Position()) <= model.MaxDistanceFromCamera;
}

bool UIEnemyHudTargetPresenter::IsVisibleByPosition(const UIEnemyHudTargetModel& model) {
    // Depth comes from ViewPosition, because WorldPosition has the z of the UI offset added.
    return model.ViewPosition.z < 0 || !Contains(model.ContainerArea, Vector2(model.WorldPosition));
}

// Puts the marker on the circle even when the target is nearer to the centre. With the centre at
// (500, 250) and a share of 0.8 the radius is 0.8 * 250 = 200, so targets at (900, 250) and (510,
// 250) both give (700, 250). The centre's coordinates serve as half sizes, which holds while the
// container starts at (0, 0).
Vector3 UIEnemyHudTargetPresenter::ClampByCenterDistance(const UIEnemyHudTargetModel& model, Vector3 position) {
    const Vector3 center = model.Container->Position();
    const float radius = model.MaxDistanceFromCenter * Math::Min(center.x, center.y);
    const Vector2 toTarget = Vector2(position) - Vector2(center);
    return {Vector2(center) + Math::Normalized(toTarget) * radius, center.z};
}

Vector3 UIEnemyHudTargetPresenter::ClampByContainerArea(const UIEnemyHudTargetModel& model, Vector3 position) {
    const Rect& area = model.ContainerOffsetArea;
    return {Math::Clamp(position.x, area.Min().x, area.Max().x), Math::Clamp(position.y, area.Min().y, area.Max().y),
            position.z};
}

Quaternion UIEnemyHudTargetPresenter::GetRotationByPositionAndTarget(const UIEnemyHudTargetModel& model,
                                                                     Vector3 position) {
    const Vector3 center = model.Container->Position();
    // The direction from the centre is kept flat, so a difference in depth does not tilt the
    // marker.
    return Math::LookRotation({Vector2(position) - Vector2(center), 0}, model.Container->Forward());
}

void UIEnemyHudTargetPresenter::UpdateVisible(const EnemiesHudsTargetsConfig& commonConfig) {
    if (!_model.Target) return SetVisible(false, true, commonConfig);
    const bool isVisible = IsVisibleByDistance(_model) && IsVisibleByPosition(_model);
    if (isVisible != _model.IsVisible) SetVisible(isVisible, false, commonConfig);
}

void UIEnemyHudTargetPresenter::UpdateViewPosition() {
    // The circle comes first and the area last, so the area wins where the circle reaches beyond
    // it.
    const Vector3 position = ClampByContainerArea(_model, ClampByCenterDistance(_model, _model.WorldPosition));
    _view->ChangePosition(position, true);
    _view->ChangeRotation(GetRotationByPositionAndTarget(_model, position));
}

} // namespace enemies
