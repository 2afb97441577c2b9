/*
 * Checks the view's setup and gives each drag a second delta that does not depend on the
 * resolution.
 */
#include "player/input/ui_player_input_view.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/views/ui_view.h"

namespace player {

ENGINE_REGISTER(UIPlayerInputView)

void UIPlayerInputView::Validate() const {
    const RectTransform* rectangle = GetComponent<RectTransform>();
    Require(rectangle && rectangle->SizeDelta().x > 0 && rectangle->SizeDelta().y > 0,
            "drags are divided by the view's _size, so it needs one on both axes");
    Require(GetComponent<UIView>(), "without a UIView the player could shoot outside a run");
}

// The last three values are all vectors, so swapping them would still compile; they must follow
// the field order of PlayerInputDragData.
void UIPlayerInputView::OnDrag(const PointerEvent& event) {
    Drag({event.pointerId, event.position, event.delta, event.delta / Scales()});
}

// Never cached: the window can change its size during a run.
Vector2 UIPlayerInputView::Scales() const {
    const CanvasScaler* scaler = GetComponentInParent<CanvasScaler>();
    if (!scaler) return Vector2(1);
    // With a size and a reference resolution of 1920 by 1080 and a scale factor of 2, the result
    // is 2 on both axes, and a drag of 100 pixels becomes 50.
    return GetComponent<RectTransform>()->SizeDelta() * scaler->ScaleFactor() / scaler->ReferenceResolution();
}

} // namespace player
