#pragma once

#include "player/weapons/configs/bullet_config.h"
#include "player/weapons/configs/gun_records.h"
#include "player/weapons/launchers/bullets_raycasts_processor.h"

namespace player {

class WeaponConfig;

/// Tells a gun that fires by itself whether its shot would strike a target first.
class GunAimHitTargetChecker final : public Object {
public:
    explicit GunAimHitTargetChecker(const WeaponConfig& config);

    bool IsEnable() const { return _autoShootingConfig.IsEnable(); }
    Task<bool> IsDetected(Ray aim, bool withDelay);
    Seconds WaitDetectionIntervalDelay() const { return Seconds(_autoShootingConfig.Delay()); }
    Seconds WaitShootingDelay() const { return Seconds(_autoShootingConfig.ShootingDelay()); }

private:
    BulletConfig _bulletConfig;
    GunAutoShootingConfig _autoShootingConfig;
    BulletsRaycastsProcessor _bulletsRaycastsProcessor;
};

} // namespace player
