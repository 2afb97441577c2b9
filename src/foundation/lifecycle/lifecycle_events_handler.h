#pragma once

#include "prelude.h"

namespace foundation {

/// Passes the engine's lifecycle callbacks on as events, for classes that are not components.
class LifecycleEventsHandler final : public Component {
public:
    Event<> Awakened;
    Event<> Started;
    /// At the end of the frame of Started.
    Event<> LateStarted;
    Event<> Enabled;
    Event<> Disabled;
    Event<> Destroyed;
    Event<bool> ApplicationFocusChanged;
    Event<bool> ApplicationPauseChanged;
    Event<> ApplicationQuited;

private:
    void OnCreate() override { Awakened(); }
    void OnStart() override { StartRoutine(FirstFrameRoutine()); }
    void OnEnable() override { Enabled(); }
    void OnDisable() override { Disabled(); }
    void OnDestroy() override { Destroyed(); }
    void OnFocus(bool hasFocus) override { ApplicationFocusChanged(hasFocus); }
    void OnPause(bool pauseStatus) override { ApplicationPauseChanged(pauseStatus); }
    void OnQuit() override { ApplicationQuited(); }

    Routine FirstFrameRoutine();

    ENGINE_COMPONENT(LifecycleEventsHandler, (Component), ())
};

} // namespace foundation
