/*
 * Passes a node's name on to the assigned flow controller, which must be set.
 */
#include "foundation/views/event_ui_dispatcher.h"

#include "engine/ui/flow/flow_controller.h"

namespace foundation {

ENGINE_REGISTER(EventUIDispatcher)

void EventUIDispatcher::GoToNode(std::string_view nodeName) { _graphController->GoToNode(nodeName); }

} // namespace foundation
