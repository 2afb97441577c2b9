/*
 * Starting an interaction fires the authored event, then notes the time from which progress
 * counts.
 */
#include "framework/interaction/interactive_object.h"

namespace framework {

ENGINE_REGISTER(InteractiveObject)

void InteractiveObject::OnInteractionStart(Humanoid&) {
    m_InteractionEvent();
    m_InteractStart = Time::Now();
}

} // namespace framework
