/*
 * Shares the drag threshold of the most recently created EventSystem through a global reference,
 * with a default while there is none.
 */
#include "engine/ui/pointer/event_system.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(EventSystem)

float EventSystem::DragThreshold() {
    const EventSystem* current = Global<Ref<EventSystem>>();
    return current ? current->_dragThreshold : DEFAULT_DRAG_THRESHOLD;
}

void EventSystem::OnCreate() { Global<Ref<EventSystem>>() = this; }

} // namespace engine
