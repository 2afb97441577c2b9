/*
 * Caches each consumer's values in the preferences as one JSON text per consumer. Load, Save and
 * Clear all build the key through GetKey, which is what lets them meet on the same entry.
 */
#include "services/remote_configs/prefs_remote_configs.h"

#include "engine/system/preferences.h"

namespace services {

ENGINE_REGISTER(PrefsRemoteConfigsLoaderComponentInstaller)
ENGINE_REGISTER(PrefsRemoteConfigsSaverComponentInstaller)

using PrefsRemoteConfigsKeys::GetKey;

std::string PrefsRemoteConfigsKeys::GetKey(std::string_view id) {
    return fmt::format("{}_{}", REMOTE_CONFIG_PREFIX, id);
}

RemoteConfigsStorage PrefsRemoteConfigsLoader::Load(const std::string& id,
                                                    const RemoteConfigsStorage& defaultValue) const {
    if (!Preferences::HasKey(GetKey(id))) return defaultValue;
    // Text that does not parse gives the whole fallback, not a mix of both. The caller therefore
    // gets a usable storage whether the entry is present, absent or damaged.
    return FromJson<RemoteConfigsStorage>(Preferences::GetString(GetKey(id))).value_or(defaultValue);
}

void PrefsRemoteConfigsSaver::Save(const std::string& id, const RemoteConfigsStorage& value) {
    // Replaces the consumer's whole entry, so keys missing from the new value do not survive from
    // an older save.
    Preferences::SetString(GetKey(id), ToJson(value).Dump());
}

void PrefsRemoteConfigsSaver::Clear(const std::string& id) { Preferences::DeleteKey(GetKey(id)); }

void PrefsRemoteConfigsLoaderComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PrefsRemoteConfigsLoader>().AsInterfacesAndSelf();
}

void PrefsRemoteConfigsSaverComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PrefsRemoteConfigsSaver>().AsInterfacesAndSelf();
}

} // namespace services
