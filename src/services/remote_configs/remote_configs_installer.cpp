/*
 * Sets up remote values in a container: one state provider shared by the whole feature, one
 * storage manager per consumer and a list of all managers. Validate first collects every
 * consumer's default keys in one map, so that a clash shows up there. The provider, loader and
 * saver installers run last, when the bindings above are already in place.
 */
#include "services/remote_configs/remote_configs_installer.h"

#include "services/remote_configs/base_remote_configs_provider.h"

namespace services {

ENGINE_REGISTER(RemoteConfigConsumerParams)
ENGINE_REGISTER(RemoteConfigsInstallConfig)

void RemoteConfigsInstallConfig::Validate() const {
    Require(_provider && _loader && _saver, "remote values need a provider, a loader and a saver");
    // The service gets all keys in one map, and collecting them refuses a repeated one.
    platform::EventParameters keys;
    for (const auto& consumer : _consumers) consumer->Default().GetValues(keys);
}

void RemoteConfigsInstaller::InstallBindings(Container& container) {
    // Default becomes both the current and the maximum state, so TrySetState refuses Saved and
    // Remote until SetMaxState raises the limit.
    auto& stateProvider = container.Make<RemoteConfigsStateProvider>(EStoragesState::Default);
    container.BindInstance(stateProvider);

    RemoteConfigManagers managers;
    for (const auto& consumer : _config.Consumers()) {
        auto& manager = container.Make<RemoteConfigStorageManager>(consumer->Id(), consumer->Default(), stateProvider);
        container.BindInstance(manager).WithId(consumer->Id());
        managers.all.emplace_back(manager);
    }
    container.BindInstance(managers);

    for (ComponentInstaller* installer : {&_config.Provider(), &_config.Loader(), &_config.Saver()}) {
        container.Inject(*installer);
        installer->InstallBindings(container);
    }
}

} // namespace services
