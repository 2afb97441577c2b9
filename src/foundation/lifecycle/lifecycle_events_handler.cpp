/*
 * Raises Started at once and LateStarted when that same frame ends.
 */
#include "foundation/lifecycle/lifecycle_events_handler.h"

namespace foundation {

ENGINE_REGISTER(LifecycleEventsHandler)

Routine LifecycleEventsHandler::FirstFrameRoutine() {
    Started();
    co_await EndOfFrame();
    LateStarted();
}

} // namespace foundation
