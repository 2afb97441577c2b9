#pragma once

#include <functional>

#include "prelude.h"

namespace foundation {

/// One restartable routine on a component, of which at most one instance runs.
class AsyncFuncBase : public Object {
public:
    /// Not raised by Stop. A handler may start the routine again.
    Event<> Finished;

    Ref<Component> Owner() const { return _owner; }
    RoutineHandle RunningRoutine() const { return _runningRoutine; }
    bool IsProcessing() const { return static_cast<bool>(_runningRoutine); }
    void Stop();

protected:
    explicit AsyncFuncBase(Component& owner) : _owner(owner) {}

    void Run(Routine routine);

private:
    Routine Process(Routine routine);

    Ref<Component> _owner;
    RoutineHandle _runningRoutine;
};

/// An AsyncFuncBase whose routine is made from the arguments of Start.
template <class... Arguments>
class AsyncFunc final : public AsyncFuncBase {
public:
    using Factory = std::function<Routine(Arguments...)>;

    AsyncFunc(Component& owner, Factory factory) : AsyncFuncBase(owner), _factory(std::move(factory)) {}

    const Factory& GetRoutine() const { return _factory; }

    void Start(Arguments... arguments) {
        Stop();
        Run(_factory(std::move(arguments)...));
    }

private:
    Factory _factory;
};

} // namespace foundation
