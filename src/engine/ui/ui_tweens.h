#pragma once

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Tweens of the interface's elements. Each is owned by its element, and is empty without one.
namespace UITweens {

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Recolor(Ref<Graphic> graphic, Color color, float duration);
Tween Resize(Ref<RectTransform> rect, Vector2 sizeDelta, float duration);
Tween Slide(Ref<RectTransform> rect, Vector2 anchoredPosition, float duration);

} // namespace UITweens

} // namespace engine
