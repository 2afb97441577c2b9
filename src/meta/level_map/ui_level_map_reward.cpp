/*
 * Slides the gift's own rectangle and remembers where it stood at creation, so that ResetSetup can
 * put it back.
 */
#include "meta/level_map/ui_level_map_reward.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace meta {

ENGINE_REGISTER(UILevelMapReward)

void UILevelMapReward::OnCreate() {
    // Taken from the same object, and needed before LocalPosition can read the starting place.
    _rectTransform = GetComponent<RectTransform>();
    _initialPosition = LocalPosition();
}

Vector2 UILevelMapReward::LocalPosition() const { return _rectTransform->AnchoredPosition(); }

void UILevelMapReward::SetPosition(Vector2 position) { _rectTransform->SetAnchoredPosition(position); }

Tween UILevelMapReward::GetTransformTween(Vector2 position, float duration) {
    Tween::Kill(this);
    return Tween::Sequence(this).Append(UITweens::Slide(_rectTransform, position, duration));
}

} // namespace meta
