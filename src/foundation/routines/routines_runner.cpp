/*
 * Registers the routine hosts and makes StopRoutine do nothing once a host has been disabled.
 */
#include "foundation/routines/routines_runner.h"

namespace foundation {

ENGINE_REGISTER(ProjectRoutinesRunner)
ENGINE_REGISTER(SceneRoutinesRunner)
ENGINE_REGISTER(LevelRoutinesRunner)

void BaseRoutinesRunner::StopRoutine(RoutineHandle handle) {
    if (!_isDisabled) handle.Stop();
}

} // namespace foundation
