#pragma once

#include "foundation/device/device_power.h"
#include "player/damage/damage.h"
#include "prelude.h"

namespace services {
class RemoteConfigStorageManager;
} // namespace services

namespace enemies {

/// On which devices, and by which hits, marks are painted on zombies.
class DecalsPainterConfig final : public Asset {
public:
    /// NONE is on no device.
    foundation::EDevicePower MinDevicePowerToActivate() const { return _minDevicePowerToActivate; }
    player::EDamageType DamageType() const { return _damageType; }

    void Validate() const override;

private:
    foundation::EDevicePower _minDevicePowerToActivate = foundation::EDevicePower::NONE;
    player::EDamageType _damageType = player::EDamageType::None;

    ENGINE_ASSET(DecalsPainterConfig, (), (_minDevicePowerToActivate, _damageType))
};

/// The remote switch for those marks.
class DecalsPainterRemoteConfig final : public Object {
public:
    explicit DecalsPainterRemoteConfig(Named<services::RemoteConfigStorageManager, "effects_decals"> storageManager)
        : _storageManager(storageManager) {}

    bool DecalsPainterEnabled() const;

private:
    Ref<services::RemoteConfigStorageManager> _storageManager;
};

} // namespace enemies
