/*
 * Builds tweens from a getter and setter pair of the element, so that a caller names just the end
 * value and the duration in seconds.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/graphic.h"

namespace engine::UITweens {

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    return Tween::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) {
    return Tween::Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Recolor(Ref<Graphic> graphic, Color color, float duration) {
    return Tween::Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

// The size delta is the value to end at, not an amount to add: from 100, a target of 150 ends at
// 150.
Tween Resize(Ref<RectTransform> rect, Vector2 sizeDelta, float duration) {
    return Tween::Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, duration);
}

// Likewise a destination, in the terms of AnchoredPosition, and not a distance to travel.
Tween Slide(Ref<RectTransform> rect, Vector2 anchoredPosition, float duration) {
    return Tween::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                           anchoredPosition, duration);
}

} // namespace engine::UITweens
