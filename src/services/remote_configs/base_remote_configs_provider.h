#pragma once

#include "services/remote_configs/remote_config_storage_manager.h"
#include "services/remote_configs/remote_configs_cache.h"
#include "services/remote_configs/remote_configs_provider.h"

namespace services {

/// Every consumer's manager, in authored order.
struct RemoteConfigManagers {
    std::vector<Ref<RemoteConfigStorageManager>> all;
};

/// Moves all consumers from their defaults to the cached values, and on to the remote ones that a subclass loads.
class BaseRemoteConfigsProvider : public Object, public IRemoteConfigsProvider, public IInitializable {
public:
    void Initialize() override { Reload({}); }

    bool IsReadyToUse() const override { return _isReadyToUse; }
    void ClearSaved() override;
    void Reload(Callback<bool> callback) override;
    void LogState(EStoragesState state) const override;

protected:
    BaseRemoteConfigsProvider(RemoteConfigsStateProvider& stateProvider, IRemoteConfigsLoader& loader,
                              IRemoteConfigsSaver& saver, RemoteConfigManagers configs);

    /// Either refuses at once with false, or makes the provider ready before it calls back.
    virtual void LoadRemote(Callback<bool> callback) = 0;

    /// The maximum state is set first when asked, and may go down as well as up.
    void SetCurrentState(EStoragesState state, bool setAsMaxState);
    void LoadSaved();
    /// Raises ReadyStateChanged on a change, or always when forced.
    void SetReadyToUse(bool isReady, bool force = false);
    platform::EventParameters GetValues(EStoragesState state) const;
    /// Each consumer takes the keys that it declares.
    void SetValues(EStoragesState state, const RemoteTexts& values);
    void SaveCurrentValues();

private:
    RemoteConfigsStateProvider& _stateProvider;
    IRemoteConfigsLoader& _loader;
    IRemoteConfigsSaver& _saver;
    std::vector<Ref<RemoteConfigStorageManager>> _configs;
    bool _isReadyToUse = false;

    ENGINE_CLASS(BaseRemoteConfigsProvider, (IRemoteConfigsProvider))
};

} // namespace services
