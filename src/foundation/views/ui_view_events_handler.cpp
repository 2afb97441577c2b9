/*
 * Forwards a view's show and hide events to the handler's own events of the same names.
 */
#include "foundation/views/ui_view_events_handler.h"

#include "engine/ui/views/ui_view.h"

namespace foundation {

UIViewEventsHandler::UIViewEventsHandler(UIView& view) : _view(view) {
    // Added under this handler as the owner, by which the destructor finds and removes them.
    view.ShowStarted.Add(this, [this] { ShowStarted(); });
    view.ShowFinished.Add(this, [this] { ShowFinished(); });
    view.HideStarted.Add(this, [this] { HideStarted(); });
    view.HideFinished.Add(this, [this] { HideFinished(); });
}

UIViewEventsHandler::~UIViewEventsHandler() {
    // The view may be destroyed first, and then there are no events left to unsubscribe from.
    if (!_view) return;
    for (Event<>* event : {&_view->ShowStarted, &_view->ShowFinished, &_view->HideStarted, &_view->HideFinished}) {
        event->RemoveAll(this);
    }
}

} // namespace foundation
