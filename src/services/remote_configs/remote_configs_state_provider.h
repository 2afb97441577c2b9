#pragma once

#include "prelude.h"

namespace services {

/// Where values come from; a later source is the more authoritative.
enum class EStoragesState { None, Default, Saved, Remote };
ENGINE_ENUM(EStoragesState, None, Default, Saved, Remote)

/// Says which source is current, for all consumers at once.
class RemoteConfigsStateProvider final : public Object {
public:
    /// Also when the state is set to what it was.
    Event<EStoragesState> StateChanged;

    explicit RemoteConfigsStateProvider(EStoragesState state) : _currentState(state), _maxState(state) {}

    EStoragesState CurrentState() const { return _currentState; }
    EStoragesState MaxState() const { return _maxState; }
    /// Refuses a state above the maximum.
    bool TrySetState(EStoragesState state);
    void SetMaxState(EStoragesState state) { _maxState = state; }

private:
    EStoragesState _currentState;
    EStoragesState _maxState;
};

} // namespace services
