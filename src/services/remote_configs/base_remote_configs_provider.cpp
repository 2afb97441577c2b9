/*
 * Drives a list of consumer managers together through the default, saved and remote states. Reload
 * returns to the defaults, overlays the cached values and then hands over to the subclass's
 * LoadRemote, which decides when the provider is ready. The managers hold the values, while the
 * shared state provider decides which state's values count as current.
 */
#include "services/remote_configs/base_remote_configs_provider.h"

namespace services {

BaseRemoteConfigsProvider::BaseRemoteConfigsProvider(RemoteConfigsStateProvider& stateProvider,
                                                     IRemoteConfigsLoader& loader, IRemoteConfigsSaver& saver,
                                                     RemoteConfigManagers configs)
    : _stateProvider(stateProvider), _loader(loader), _saver(saver), _configs(std::move(configs.all)) {}

void BaseRemoteConfigsProvider::ClearSaved() {
    for (const auto& manager : _configs) _saver.Clear(manager->Id());
}

void BaseRemoteConfigsProvider::Reload(Callback<bool> callback) {
    // Readiness must fall first, because a LoadRemote may refuse to run while the provider is
    // still ready.
    SetReadyToUse(false);
    // Going back to Default also makes LoadSaved use the defaults as its fallback, not values left
    // from an earlier remote load.
    SetCurrentState(EStoragesState::Default, true);
    LoadSaved();
    LoadRemote(std::move(callback));
}

void BaseRemoteConfigsProvider::LogState(EStoragesState state) const {
    std::string text;
    for (const auto& manager : _configs) {
        const RemoteConfigsStorage* storage = manager->TryGetConfigs(state);
        // A consumer without values for this state is left out, as with Remote before a fetch has
        // succeeded.
        if (!storage) continue;
        platform::EventParameters values;
        storage->GetValues(values);
        text += manager->Id() + '\n';
        for (const auto& [key, value] : values) text += fmt::format("{}: {}\n", key, platform::TextOf(value));
    }
    Log::Info("BaseRemoteConfigsProvider->LogState->[{}]=[{}]", EnumName(state), text);
}

void BaseRemoteConfigsProvider::SetReadyToUse(bool isReady, bool force) {
    // Going from false to true raises the event once; a second true raises nothing unless forced.
    if (std::exchange(_isReadyToUse, isReady) != isReady || force) ReadyStateChanged(isReady);
}

platform::EventParameters BaseRemoteConfigsProvider::GetValues(EStoragesState state) const {
    platform::EventParameters values;
    for (const auto& manager : _configs) {
        if (const RemoteConfigsStorage* storage = manager->TryGetConfigs(state)) storage->GetValues(values);
    }
    return values;
}

void BaseRemoteConfigsProvider::SetValues(EStoragesState state, const RemoteTexts& values) {
    for (const auto& manager : _configs) manager->SetStateValues(state, values);
}

void BaseRemoteConfigsProvider::SaveCurrentValues() {
    for (const auto& manager : _configs) _saver.Save(manager->Id(), manager->GetCurrentConfigs());
}

void BaseRemoteConfigsProvider::SetCurrentState(EStoragesState state, bool setAsMaxState) {
    // The maximum has to move first, since TrySetState refuses a state above it.
    if (setAsMaxState) _stateProvider.SetMaxState(state);
    _stateProvider.TrySetState(state);
}

void BaseRemoteConfigsProvider::LoadSaved() {
    for (const auto& manager : _configs) {
        manager->SetStateValues(EStoragesState::Saved, _loader.Load(manager->Id(), manager->GetCurrentConfigs()));
    }
    SetCurrentState(EStoragesState::Saved, true);
}

} // namespace services
