/*
 * Moves, turns and fades one marker. ChangeVisible only sets the alpha to aim for, unless the
 * change is immediate, and OnUpdate brings the canvas group towards it.
 */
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

void UIEnemyHudTargetView::ChangePosition(Vector3 position, bool ignoreZ) {
    if (ignoreZ) position.z = GetTransform().Position().z;
    GetTransform().SetPosition(position);
}

void UIEnemyHudTargetView::ChangeRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }

void UIEnemyHudTargetView::ChangeVisible(bool isVisible, bool isImmediate) {
    _targetAlpha = isVisible ? 1 : 0;
    if (isImmediate) _canvasGroup->SetAlpha(_targetAlpha);
}

void UIEnemyHudTargetView::OnEnable() {
    // Clears the place and turn left by the last use, but keeps the depth.
    ChangePosition(Math::Zero, true);
    ChangeRotation(Math::Identity);
}

void UIEnemyHudTargetView::OnUpdate() {
    // A full fade takes FADE_DURATION: at a delta of 0.1 the alpha moves by 0.2, so 0 reaches 1 in
    // five updates.
    _canvasGroup->SetAlpha(Math::MoveTowards(_canvasGroup->Alpha(), _targetAlpha, Time::Delta() / FADE_DURATION));
}

} // namespace enemies
