/*
 * Sweeps the bullet's path and reports whether the nearest hit outside the ignore mask lies on a
 * damage layer.
 */
#include "player/weapons/gun_aim_hit_target_checker.h"

#include "engine/physics/collider.h"
#include "foundation/objects/layer_mask_extensions.h"
#include "player/weapons/configs/weapon_config.h"

namespace player {

GunAimHitTargetChecker::GunAimHitTargetChecker(const WeaponConfig& config)
    : _bulletConfig(config.GetBulletConfig()), _autoShootingConfig(config.AutoShootingConfig()) {}

// The ray is a copy made at the call, so after the waits it still describes the earlier aim.
Task<bool> GunAimHitTargetChecker::IsDetected(Ray aim, bool withDelay) {
    using foundation::LayerMaskExtensions::IsOverlapLayer;
    if (withDelay) {
        co_await WaitDetectionIntervalDelay();
        co_await NextPhysicsStep();
    }
    for (const RaycastHit& hit : _bulletsRaycastsProcessor.GetRaycasts(_bulletConfig, aim)) {
        const int layer = hit.collider->GetObject().GetLayer();
        // This hit decides alone: scenery in front of a target gives false.
        if (!IsOverlapLayer(_autoShootingConfig.IgnoreHitMask(), layer))
            co_return IsOverlapLayer(_bulletConfig.DamageMask(), layer);
    }
    co_return false;
}

} // namespace player
