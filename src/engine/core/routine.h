#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/recycler.h"
#include "engine/core/ref.h"

namespace engine {

/// The points of a frame at which routines go on.
enum class ERoutinePhase { Frame, PhysicsStep, EndOfFrame };

/// Something a routine can wait for. It lives in the waiting routine's frame, so waiting allocates nothing.
class Wait {
public:
    explicit Wait(ERoutinePhase phase = ERoutinePhase::Frame) : _phase(phase) {}

    /// Asked once a frame, in the wait's phase.
    virtual bool IsOver() = 0;
    ERoutinePhase Phase() const { return _phase; }

    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<>, std::source_location where = std::source_location::current());
    void await_resume() {}

protected:
    ~Wait() = default;

private:
    ERoutinePhase _phase;
};

/// What the scheduler knows of one coroutine.
struct RoutineFrame {
    RoutineFrame() = default;

    /// A member coroutine is handed its object first, and ends with it.
    template <class First, class... Rest>
    explicit RoutineFrame(First& first, Rest&...) {
        if constexpr (requires { static_cast<const Object*>(&first); }) {
            owner = static_cast<const Object*>(&first)->GetLifetime();
        }
    }

    // Coroutine frames are made and dropped all the time.
    static void* operator new(std::size_t size) { return Recycler::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { Recycler::Give(frame, size); }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    /// Makes this the innermost frame of the routine that is running.
    void Enter();

    std::coroutine_handle<> handle;
    RoutineFrame* caller = nullptr;
    Lifetime owner = Lifetime::Forever();
    std::exception_ptr exception;
};

template <class Result>
struct RoutineResult {
    void return_value(Result result) { value = std::move(result); }
    Result Take() { return std::move(*value); }
    std::optional<Result> value;
};

template <>
struct RoutineResult<void> {
    void return_void() {}
    void Take() {}
};

/// A coroutine that waits across frames. It does nothing until it is started or awaited by another one.
/// Take parameters by value, and never write one as a capturing lambda.
template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type : RoutineFrame, RoutineResult<Result> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) : RoutineFrame(first) {}

        Task get_return_object() {
            handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    /// An empty one; starting it, or awaiting an empty Routine, does nothing.
    Task() = default;
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Task() {
        if (_promise) _promise->handle.destroy();
    }

    explicit operator bool() const { return _promise; }
    RoutineFrame* Frame() const { return _promise; }

    bool await_ready() const { return !_promise; }
    void await_suspend(std::coroutine_handle<>) const { _promise->Enter(); }
    Result await_resume() const {
        if constexpr (std::is_void_v<Result>) {
            if (!_promise) return;
        }
        if (_promise->exception) std::rethrow_exception(_promise->exception);
        return _promise->Take();
    }

private:
    explicit Task(promise_type* promise) : _promise(promise) {}

    promise_type* _promise = nullptr;
};

using Routine = Task<void>;

class RunningRoutine;

/// Names a started routine. It tests false once that has ended, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    explicit operator bool() const;
    /// Ends the routine with those nested in it; from inside, at its next wait.
    void Stop();

private:
    Ref<RunningRoutine> _routine;
};

namespace Routines {

/// Runs the first step inside the call. Without a host, the routine lasts as long as the object it is a member of.
RoutineHandle Start(Routine routine, const Object* host = nullptr);
void StopAll(const Object* host);

/// For the frame loop.
void Resume(ERoutinePhase phase);
void StopEverything();

/// Where each routine is waiting, for finding out why nothing happens.
std::vector<std::string> DescribeWaiting();

} // namespace Routines

class NextFrame final : public Wait {
public:
    NextFrame();
    bool IsOver() override;

private:
    int64_t _frame;
};

/// Scaled time. Zero or less still waits a frame.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    NextFrame _nextFrame;
    float _end;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() override;

private:
    NextFrame _nextFrame;
    double _end;
};

class EndOfFrame final : public Wait {
public:
    EndOfFrame() : Wait(ERoutinePhase::EndOfFrame) {}
    bool IsOver() override { return true; }
};

class NextPhysicsStep final : public Wait {
public:
    NextPhysicsStep() : Wait(ERoutinePhase::PhysicsStep) {}
    bool IsOver() override { return true; }
};

/// Does not wait at all when the condition already holds. With a time-out in real seconds it tells whether it held.
template <class Condition>
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}
    WaitUntil(Condition condition, float timeOut) : _condition(std::move(condition)), _timeOut(timeOut) {}

    bool IsOver() override {
        _held = static_cast<bool>(_condition());
        return _held || (_timeOut && _timeOut->IsOver());
    }
    bool await_ready() { return IsOver(); }
    bool await_resume() { return _held; }

private:
    Condition _condition;
    std::optional<RealSeconds> _timeOut;
    bool _held = false;
};

template <class Condition>
auto WaitWhile(Condition condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

inline auto operator co_await(RoutineHandle handle) {
    return WaitUntil([handle] { return !handle; });
}

} // namespace engine
