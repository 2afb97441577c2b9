#pragma once

#include "services/remote_configs/remote_configs_state_provider.h"

namespace services {

/// The source of remote values. It is ready once a load has ended, with or without values.
class IRemoteConfigsProvider {
public:
    Event<bool> ReadyStateChanged;

    /// Whether the loading screen waits for it.
    virtual bool IsNecessaryToWait() const = 0;
    virtual bool IsReadyToUse() const = 0;
    /// Only the next start or reload notices.
    virtual void ClearSaved() = 0;
    virtual void Reload(Callback<bool> callback = {}) = 0;
    virtual void LogState(EStoragesState state) const = 0;

protected:
    ~IRemoteConfigsProvider() = default;
};

} // namespace services
