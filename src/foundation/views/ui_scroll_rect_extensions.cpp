/*
 * Scrolls by moving the content under a viewport that stays put, at once and without clamping to
 * the ends of the list.
 */
#include "foundation/views/ui_scroll_rect_extensions.h"

#include "engine/ui/widgets/scroll_rect.h"

namespace foundation::UIScrollRectExtensions {

Vector2 GetSnapToPositionToBringChildIntoView(const ScrollRect& scrollRect, const Transform& child) {
    // With the viewport at (0, 0), a child at (0, -200) gives (0, 200). The child's position is
    // local, so it should sit directly under the content.
    return -Vector2(scrollRect.Viewport().LocalPosition() + child.LocalPosition());
}

void ScrollToPosition(ScrollRect& scrollRect, Vector3 position) {
    scrollRect.Content().GetTransform().SetLocalPosition(position);
}

void ScrollToItem(ScrollRect& scrollRect, const Transform& child) {
    ScrollToPosition(scrollRect, Vector3(GetSnapToPositionToBringChildIntoView(scrollRect, child), 0));
}

} // namespace foundation::UIScrollRectExtensions
