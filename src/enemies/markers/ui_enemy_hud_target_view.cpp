#include "enemies/markers/ui_enemy_hud_target_view.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"

namespace enemies {
namespace {

constexpr float FADE_DURATION = 0.5f;

} // namespace

ENGINE_REGISTER(UIEnemyHudTargetView)
ENGINE_REGISTER(UIEnemiesHudTargetsContainer)

bool UIEnemyHudTargetView::IsVisible() const { return !Math::Approximately(_canvasGroup->Alpha(), 0); }

Vector2 UIEnemyHudTargetView::Size() const { return _transform->WorldBounds().Size(); }

void UIEnemyHudTargetView::ChangePose(Vector2 position, Quaternion rotation) {
    GetTransform().SetPose({position, GetTransform().Position().z}, rotation);
}

void UIEnemyHudTargetView::ChangeVisible(bool isVisible, bool isImmediate) {
    _targetAlpha = isVisible ? 1 : 0;
    if (isImmediate) _canvasGroup->SetAlpha(_targetAlpha);
}

void UIEnemyHudTargetView::OnUpdate() {
    _canvasGroup->SetAlpha(Math::MoveTowards(_canvasGroup->Alpha(), _targetAlpha, Time::Delta() / FADE_DURATION));
}

} // namespace enemies
