/*
 * Checks that a config which enables decals also names a damage type, and reads the remote switch,
 * which is off by default.
 */
#include "enemies/decals/decals_painter_config.h"

#include "services/remote_configs/remote_configs_extensions.h"

namespace enemies {

ENGINE_REGISTER(DecalsPainterConfig)

void DecalsPainterConfig::Validate() const {
    // With the power at NONE, the damage type may stay None too.
    Require(_minDevicePowerToActivate == foundation::EDevicePower::NONE || _damageType != player::EDamageType::None,
            "decals are on, but no damage paints one");
}

bool DecalsPainterRemoteConfig::DecalsPainterEnabled() const {
    return services::RemoteConfigsExtensions::GetBool(*_storageManager, "effects_decals_painter_enabled", false);
}

} // namespace enemies
