#pragma once

#include "services/remote_configs/remote_configs_provider.h"

namespace devtools {
class DevToolController;
}

namespace services {

/// The developer panel's section for logging, switching, clearing and fetching remote values.
class RemoteConfigsDevTool final : public Object, public IInitializable, public IDisposable {
public:
    RemoteConfigsDevTool(IRemoteConfigsProvider& provider, RemoteConfigsStateProvider& stateProvider,
                         devtools::DevToolController* devToolController);

    void Initialize() override;
    void Dispose() override;

private:
    void Draw();
    void LogState(EStoragesState state) const { _provider.LogState(state); }
    void LogCurrent() const { LogState(_stateProvider.CurrentState()); }
    /// Refused above the maximum state.
    void SetState(EStoragesState state) { _stateProvider.TrySetState(state); }
    void ClearSaved() { _provider.ClearSaved(); }
    void Reload();

    IRemoteConfigsProvider& _provider;
    RemoteConfigsStateProvider& _stateProvider;
    Ref<devtools::DevToolController> _devToolController;
};

/// Binds the tool in a testing build, and nothing in the shipped game.
class RemoteConfigsDevToolInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace services
