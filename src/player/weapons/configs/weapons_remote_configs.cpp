#include "player/weapons/configs/weapons_remote_configs.h"

#include "meta/skins/skin_ids.h"
#include "services/remote_configs/remote_configs_extensions.h"

namespace player {

/// The skin that a new player starts with in place of the catalog's default.
[[maybe_unused]] static const bool FIRST_WEAPON_NAMES = ContentNames::Add("weapons_first", &meta::SkinId::Resolve);

bool WeaponsRemoteConfigs::WeaponsFreeUnlockWithAds() const {
    return services::RemoteConfigsExtensions::GetBool(*_manager, "weapons_free_unlock_with_ads", false);
}

std::string WeaponsRemoteConfigs::First() const {
    return services::RemoteConfigsExtensions::GetString(*_manager, "weapons_first", "");
}

} // namespace player
