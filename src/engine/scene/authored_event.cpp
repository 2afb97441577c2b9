/*
 * Switches the objects of the authored steps in list order, then calls the listeners added by
 * code.
 */
#include "engine/scene/authored_event.h"

namespace engine {

void AuthoredEvent::operator()() const {
    for (const Step& step : _steps) {
        if (step.activate) step.activate->SetActive(true);
        if (step.deactivate) step.deactivate->SetActive(false);
    }
    _listeners();
}

void AuthoredEvent::Read(const Json& json, FieldReader& reader) { ReadValue(json, _steps, reader); }

// Listeners are not copied; they stay with the original.
void AuthoredEvent::CopyFrom(const AuthoredEvent& original, const CopyMap& copies) {
    CopyValue(original._steps, _steps, copies);
}

} // namespace engine
