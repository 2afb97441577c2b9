/*
 * Holds one consumer's values, with a separate storage for each state. Writes rebuild a state's
 * storage from the defaults and raise Updated, while GetCurrentConfigs picks the storage by asking
 * the shared state provider on each call.
 */
#include "services/remote_configs/remote_config_storage_manager.h"

namespace services {

RemoteConfigStorageManager::RemoteConfigStorageManager(std::string id, RemoteConfigsStorage defaults,
                                                       RemoteConfigsStateProvider& stateProvider)
    : _id(std::move(id)), _default(std::move(defaults)), _stateProvider(stateProvider) {
    SetStateValues(EStoragesState::Default, _default);
}

const RemoteConfigsStorage* RemoteConfigStorageManager::TryGetConfigs(EStoragesState state) const {
    const auto found = _storage.find(state);
    return found == _storage.end() ? nullptr : &found->second;
}

const RemoteConfigsStorage& RemoteConfigStorageManager::GetCurrentConfigs() const {
    // Static because a reference is returned, which must outlive the call.
    static const RemoteConfigsStorage EMPTY;
    const RemoteConfigsStorage* current = TryGetConfigs(_stateProvider.CurrentState());
    return current ? *current : EMPTY;
}

void RemoteConfigStorageManager::SetStateValues(EStoragesState state, const RemoteConfigsStorage& values) {
    // Starting from a fresh clone drops earlier values: with defaults a=1, b=2, setting b=5 gives
    // a=1, b=5, and then setting a=3 gives a=3, b=2.
    RemoteConfigsStorage storage = _default.Clone();
    storage.SetValues(values);
    ChangeConfigs(state, std::move(storage));
}

void RemoteConfigStorageManager::SetStateValues(EStoragesState state, const RemoteTexts& values) {
    RemoteConfigsStorage storage = _default.Clone();
    storage.SetValues(values);
    ChangeConfigs(state, std::move(storage));
}

void RemoteConfigStorageManager::ChangeConfigs(EStoragesState state, RemoteConfigsStorage storage) {
    // Replaces the storage in place, so a pointer from TryGetConfigs stays valid but shows the new
    // values.
    _storage[state] = std::move(storage);
    // Raised after the replacement so that listeners read the new values, and also for a state
    // that is not current.
    Updated(state);
}

} // namespace services
