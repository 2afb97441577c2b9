#include "devtools/window/widget_wrapper.h"

#include "devtools/widgets/debug_widgets.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/widgets/toggle.h"

namespace devtools {

ENGINE_REGISTER(WidgetWrapper)

void WidgetWrapper::SetWidget(Widget& widget) {
    _widget = widget;
    Set();
}

void WidgetWrapper::SetIsOnMain(bool isOnMain) {
    _isOnMain = isOnMain;
    _toggle->SetOnSilently(isOnMain);
}

// The widget comes back from the bar, or from a full view scaled to nothing, whose world pose is no pose to keep: it is
// laid over its cell instead, which is where local position zero and scale one put it.
void WidgetWrapper::Set() {
    _widget->GetTransform().SetParent(&_parent->GetTransform(), EKeep::LocalPose);
    _widget->GetComponent<RectTransform>()->Cover(_parent->LocalRect());
}

void WidgetWrapper::OnCreate() { _toggle->ValueChanged.Add(this, &WidgetWrapper::OnToggleClick); }

} // namespace devtools
