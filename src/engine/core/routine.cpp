/*
 * Runs coroutines in steps on behalf of a shared scheduler. Start queues a routine and takes its
 * first step at once; Resume then offers each queued one a step per phase. Within a step, awaiting
 * a Task pushes its frame and awaiting a Wait records it, both through the scheduler's current
 * routine, and Execute loops until a wait is set or the routine ends. Ended routines stay in the
 * list until Resume erases them.
 */
#include "engine/core/routine.h"

#include <memory>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

/// A started routine: a stack of coroutines, of which the innermost runs or waits.
class RunningRoutine : public Object {
public:
    RunningRoutine(Routine routine, Lifetime host) : _root(std::move(routine)), _top(_root.Frame()), _host(host) {}

    static void* operator new(std::size_t size) { return Recycler::Take(size); }
    static void operator delete(void* routine, std::size_t size) noexcept { Recycler::Give(routine, size); }

    bool IsRunning() const { return _top && !_isStopped; }
    Lifetime Host() const { return _host; }
    const std::source_location& WaitingAt() const { return _waitingAt; }

    // Sets no wait, so the loop in Execute goes straight on into the new frame.
    void Enter(RoutineFrame& frame) { frame.caller = std::exchange(_top, &frame); }

    void Suspend(Wait& wait, std::source_location where) {
        _wait = &wait;
        _waitingAt = where;
    }

    void Stop() {
        _isStopped = true;
        // A routine stopping itself still has its frames on the call stack; ResumeIfDue releases
        // them once the step has returned.
        if (!_isExecuting) Release();
    }

    void ResumeIfDue(ERoutinePhase phase);

private:
    bool AreOwnersAlive() const;
    void Execute();

    void Release() {
        // Both pointers lead into coroutine frames that clearing the root destroys, so they must
        // not outlive it.
        _top = nullptr;
        _wait = nullptr;
        _root = {};
    }

    Routine _root;
    RoutineFrame* _top;
    Lifetime _host;
    Wait* _wait = nullptr;
    std::source_location _waitingAt;
    bool _isStopped = false;
    bool _isExecuting = false;
};

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
};

} // namespace

// One dead owner anywhere in the chain of callers ends the whole routine, not just that frame.
bool RunningRoutine::AreOwnersAlive() const {
    for (const RoutineFrame* frame = _top; frame; frame = frame->caller) {
        if (!frame->owner.IsAlive()) return false;
    }
    return _host.IsAlive();
}

void RunningRoutine::ResumeIfDue(ERoutinePhase phase) {
    // A routine without a wait is due in any phase, which lets Start run the first step. The
    // executing test prevents resuming a coroutine from within itself.
    if (!IsRunning() || _isExecuting || (_wait && _wait->Phase() != phase)) return;
    // Steps nest when a routine starts another, so the outer one is put back afterwards.
    RunningRoutine* outer = std::exchange(Global<Scheduler>().current, this);
    _isExecuting = true;
    try {
        Execute();
    } catch (const std::exception& exception) {
        _isStopped = true;
        Log::Exception(exception);
    }
    _isExecuting = false;
    Global<Scheduler>().current = outer;
    if (!IsRunning()) Release();
}

void RunningRoutine::Execute() {
    // Comes before IsOver, whose condition may use an object that is gone.
    if (!AreOwnersAlive()) return Stop();
    if (_wait && !_wait->IsOver()) return;
    _wait = nullptr;
    while (IsRunning() && !_wait) {
        if (!AreOwnersAlive()) return Stop();
        RoutineFrame& frame = *_top;
        frame.handle.resume();
        // Not done means it set a wait or entered a nested frame, now on top. A finished frame is
        // popped and its caller resumes in the same step, where await_resume rethrows a nested
        // exception; only the outermost frame's is thrown from here.
        if (!frame.handle.done()) continue;
        _top = frame.caller;
        if (!_top && frame.exception) std::rethrow_exception(frame.exception);
    }
}

void Wait::await_suspend(std::coroutine_handle<>, std::source_location where) {
    Global<Scheduler>().current->Suspend(*this, where);
}

void RoutineFrame::Enter() { Global<Scheduler>().current->Enter(*this); }

RoutineHandle::operator bool() const { return _routine && _routine->IsRunning(); }

void RoutineHandle::Stop() {
    if (RunningRoutine* routine = std::exchange(_routine, nullptr)) routine->Stop();
}

RoutineHandle Routines::Start(Routine routine, const Object* host) {
    auto& routines = Global<Scheduler>().routines;
    routines.push_back(
        std::make_unique<RunningRoutine>(std::move(routine), host ? host->GetLifetime() : Lifetime::Forever()));
    RunningRoutine& started = *routines.back();
    started.ResumeIfDue(ERoutinePhase::Frame);
    return RoutineHandle(started);
}

void Routines::StopAll(const Object* host) {
    const auto& routines = Global<Scheduler>().routines;
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        if (routines[index]->Host() == host->GetLifetime()) routines[index]->Stop();
    }
}

void Routines::Resume(ERoutinePhase phase) {
    auto& routines = Global<Scheduler>().routines;
    // The count is taken beforehand, so routines started during the pass, which have had their
    // first step, wait for a later one. Erasing afterwards keeps the indices valid.
    for (size_t index = 0, count = routines.size(); index < count; ++index) routines[index]->ResumeIfDue(phase);
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routines::StopEverything() {
    const auto& routines = Global<Scheduler>().routines;
    // The size is read anew each turn, so routines started by destructors during the stopping are
    // stopped too.
    for (size_t index = 0; index < routines.size(); ++index) routines[index]->Stop();
}

std::vector<std::string> Routines::DescribeWaiting() {
    std::vector<std::string> lines;
    for (const auto& routine : Global<Scheduler>().routines) {
        if (!routine->IsRunning()) continue;
        lines.push_back(fmt::format("{}, line {}", routine->WaitingAt().function_name(), routine->WaitingAt().line()));
    }
    return lines;
}

NextFrame::NextFrame() : _frame(Time::FrameCount()) {}
// A wait made in frame 10 is over from frame 11, however often it is asked in frame 10.
bool NextFrame::IsOver() { return Time::FrameCount() > _frame; }

Seconds::Seconds(float seconds) : _end(Time::Now() + seconds) {}
bool Seconds::IsOver() { return _nextFrame.IsOver() && Time::Now() >= _end; }

RealSeconds::RealSeconds(float seconds) : _end(Time::RealNow() + seconds) {}
bool RealSeconds::IsOver() { return _nextFrame.IsOver() && Time::RealNow() >= _end; }

} // namespace engine
