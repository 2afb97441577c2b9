#pragma once

#include "prelude.h"

namespace engine {
class ScrollRect;
}

/// Scrolls a list to one of its items.

namespace foundation::UIScrollRectExtensions {

Vector2 GetSnapToPositionToBringChildIntoView(const ScrollRect& scrollRect, const Transform& child);
void ScrollToPosition(ScrollRect& scrollRect, Vector3 position);
void ScrollToItem(ScrollRect& scrollRect, const Transform& child);

} // namespace foundation::UIScrollRectExtensions
