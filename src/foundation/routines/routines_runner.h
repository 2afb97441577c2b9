#pragma once

#include "prelude.h"

namespace foundation {

/// A host on which plain classes run their routines. Where a routine starts decides how long it can live.
class IRoutinesRunner {
public:
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(RoutineHandle handle) = 0;
    virtual void StopAllRoutines() = 0;

protected:
    ~IRoutinesRunner() = default;
};

/// A routine host that is a component on an object of its own.
class BaseRoutinesRunner : public Component, public IRoutinesRunner {
public:
    RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    void StopRoutine(RoutineHandle handle) override;
    void StopAllRoutines() override { Component::StopAllRoutines(); }

private:
    void OnDisable() override { _isDisabled = true; }

    /// Never cleared: a host is only disabled when its context is going away.
    bool _isDisabled = false;

    ENGINE_COMPONENT(BaseRoutinesRunner, (Component, IRoutinesRunner), ())
};

/// Lives for the whole run.
class ProjectRoutinesRunner final : public BaseRoutinesRunner {
    ENGINE_COMPONENT(ProjectRoutinesRunner, (BaseRoutinesRunner), ())
};

/// Lives as long as its scene.
class SceneRoutinesRunner final : public BaseRoutinesRunner {
    ENGINE_COMPONENT(SceneRoutinesRunner, (BaseRoutinesRunner), ())
};

/// Lives as long as its level segment.
class LevelRoutinesRunner final : public BaseRoutinesRunner {
    ENGINE_COMPONENT(LevelRoutinesRunner, (BaseRoutinesRunner), ())
};

} // namespace foundation
