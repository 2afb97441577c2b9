/*
 * Stores the new source before announcing it, so that listeners read the current one.
 */
#include "services/remote_configs/remote_configs_state_provider.h"

namespace services {

bool RemoteConfigsStateProvider::TrySetState(EStoragesState state) {
    if (state > _maxState) return false;
    _currentState = state;
    StateChanged(state);
    return true;
}

} // namespace services
