#pragma once

#include "services/remote_configs/remote_configs_state_provider.h"
#include "services/remote_configs/remote_configs_storage.h"

namespace services {

/// One consumer's values from each source. Ask for it by the consumer's id: `Named<RemoteConfigStorageManager, "ads">`.
class RemoteConfigStorageManager final : public Object {
public:
    /// Raised after the storage of that state was replaced.
    Event<EStoragesState> Updated;

    RemoteConfigStorageManager(std::string id, RemoteConfigsStorage defaults,
                               RemoteConfigsStateProvider& stateProvider);

    const std::string& Id() const { return _id; }
    const RemoteConfigsStorage* TryGetConfigs(EStoragesState state) const;
    /// An empty storage when the current state has none.
    const RemoteConfigsStorage& GetCurrentConfigs() const;
    RemoteConfigsStorage CopyDefault() const { return _default.Clone(); }

    // Both lay the values over the defaults, never over what the state held before.
    void SetStateValues(EStoragesState state, const RemoteConfigsStorage& values);
    void SetStateValues(EStoragesState state, const RemoteTexts& values);
    void SetConfigs(EStoragesState state, const RemoteConfigsStorage& configs) { SetStateValues(state, configs); }
    void SetConfigs(EStoragesState state, const RemoteTexts& values) { SetStateValues(state, values); }
    void ChangeConfigs(EStoragesState state, RemoteConfigsStorage storage);

private:
    std::string _id;
    RemoteConfigsStorage _default;
    RemoteConfigsStateProvider& _stateProvider;
    std::map<EStoragesState, RemoteConfigsStorage> _storage;
};

} // namespace services
