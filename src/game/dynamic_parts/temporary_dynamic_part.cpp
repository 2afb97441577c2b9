/*
 * Starts a countdown whenever the part is enabled, and marks it completed when that runs out.
 */
#include "game/dynamic_parts/temporary_dynamic_part.h"

namespace game {

ENGINE_REGISTER(TemporaryDynamicPart)

void TemporaryDynamicPart::OnEnable() { StartRoutine(TimeoutRoutine()); }

Routine TemporaryDynamicPart::TimeoutRoutine() {
    co_await Seconds(_liveTimeSeconds);
    MarkAsCompleted();
}

} // namespace game
