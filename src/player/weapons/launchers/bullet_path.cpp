/*
 * Walks the sorted hits along a ray, sends the damageable ones to the DamageApplier and stops when
 * stamina or damage runs out.
 */
#include "player/weapons/launchers/bullet_path.h"

#include "engine/physics/collider.h"
#include "player/damage/damage_applier.h"
#include "player/weapons/configs/bullet_config.h"

namespace player {

std::optional<RaycastHit> BulletPath::TryHit(const BulletConfig& bullet, Ray ray, float distance, float damageValue) {
    float stamina = bullet.Stamina();
    bool isImmediate = bullet.ImmediatelyForFirstHit();
    for (const RaycastHit& hit : _bulletsRaycastsProcessor.GetRaycasts(bullet, ray, distance)) {
        FindDamageables(*hit.collider);
        // Colliders without an IDamageable neither weaken the bullet nor use up the immediate
        // first hit.
        if (_damageables.empty()) continue;

        // At distance 30 and speed 60 the damage is dated 0.5 ahead; an immediate first hit gets
        // 0.
        const float delay = std::exchange(isImmediate, false) ? 0 : hit.distance / bullet.Speed();
        const Damage damage(_damagerId, Time::Now() + delay, ray.origin, ray.direction, hit.point, hit.normal,
                            damageValue, bullet.ImpactForce(), bullet.ImpactForceMode(), _type);
        const DamageBlock block = _damageApplier.TryHit(_damageables, damage).value();
        stamina -= block.stamina;
        // A block.damage of 0.3 turns 100 into 70 for the next hit; 1 or more leaves 0 and stops
        // the bullet here.
        damageValue *= Math::Clamp01(1 - block.damage);
        if (stamina <= 0 || damageValue <= 0) return hit;
    }
    return std::nullopt;
}

void BulletPath::FindDamageables(const Collider& collider) {
    _damageables.clear();
    for (const auto& component : collider.GetObject().Components()) {
        if (auto* damageable = dynamic_cast<IDamageable*>(component.get())) _damageables.push_back(damageable);
    }
}

} // namespace player
