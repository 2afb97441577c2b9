/*
 * Answers each question about the player's effects by looking up its own key in the storage
 * manager bound under the name "effects_player". No answer is kept here, so every call asks the
 * manager again, and both lookups pass false as the default.
 */
#include "player/health/player_effects_remote_config.h"

#include "services/remote_configs/remote_config_storage_manager.h"
#include "services/remote_configs/remote_configs_extensions.h"

namespace player {

PlayerEffectsRemoteConfig::PlayerEffectsRemoteConfig(
    Named<services::RemoteConfigStorageManager, "effects_player"> manager)
    : _manager(manager) {}

bool PlayerEffectsRemoteConfig::IsEffectsGrayscaleEnable() const {
    return services::RemoteConfigsExtensions::GetBool(*_manager, "effects_player_grayscale", false);
}

bool PlayerEffectsRemoteConfig::IsDamageNumbersActive() const {
    return services::RemoteConfigsExtensions::GetBool(*_manager, "effects_player_damage_numbers", false);
}

} // namespace player
