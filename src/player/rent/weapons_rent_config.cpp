/*
 * Answers each rent rule from the "weapons_rent" remote storage, with a fallback for a value that
 * is absent. The fallbacks leave renting switched off.
 */
#include "player/rent/weapons_rent_config.h"

#include "services/remote_configs/remote_config_storage_manager.h"
#include "services/remote_configs/remote_configs_extensions.h"

namespace player {

WeaponsRentRemoteConfig::WeaponsRentRemoteConfig(
    Named<services::RemoteConfigStorageManager, "weapons_rent"> storageManager)
    : _storageManager(storageManager) {}

bool WeaponsRentRemoteConfig::IsEnabled() const {
    return services::RemoteConfigsExtensions::GetBool(*_storageManager, "weapons_rent_is_enabled", false);
}

int WeaponsRentRemoteConfig::StartShowAfterLevel() const {
    return services::RemoteConfigsExtensions::GetInt(*_storageManager, "weapons_rent_start_show_after_level", 0);
}

// The fallback of 0 means no pause: the controller then lets each request past its counter.
int WeaponsRentRemoteConfig::ShowEveryNLevel() const {
    return services::RemoteConfigsExtensions::GetInt(*_storageManager, "weapons_rent_show_every_n_level", 0);
}

} // namespace player
