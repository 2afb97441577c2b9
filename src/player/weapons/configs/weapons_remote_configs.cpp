#include "player/weapons/configs/weapons_remote_configs.h"

#include "services/remote_configs/remote_configs_extensions.h"

namespace player {

bool WeaponsRemoteConfigs::WeaponsFreeUnlockWithAds() const {
    return services::RemoteConfigsExtensions::GetBool(*_manager, "weapons_free_unlock_with_ads", false);
}

std::string WeaponsRemoteConfigs::First() const {
    return services::RemoteConfigsExtensions::GetString(*_manager, "weapons_first", "");
}

} // namespace player
