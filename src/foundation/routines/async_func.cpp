#include "foundation/routines/async_func.h"

namespace foundation {

void AsyncFuncBase::Stop() { std::exchange(_runningRoutine, {}).Stop(); }

void AsyncFuncBase::Run(Routine routine) {
    // A routine that ends at once may have been started anew by a handler of Finished.
    if (const RoutineHandle started = _owner->StartRoutine(Process(std::move(routine)))) _runningRoutine = started;
}

Routine AsyncFuncBase::Process(Routine routine) {
    co_await routine;
    _runningRoutine = {};
    Finished();
}

} // namespace foundation
