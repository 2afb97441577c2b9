#include "player/weapons/launchers/bullets_raycasts_processor.h"

#include <algorithm>

#include "player/weapons/configs/bullet_config.h"

namespace player {

std::span<const RaycastHit> BulletsRaycastsProcessor::GetRaycasts(const BulletConfig& bullet, Ray ray, float distance) {
    const std::span<RaycastHit> hits = _raycastHits;
    size_t count = 0;
    const auto sweep = [&](float radius, LayerMask mask) {
        count += Physics::SphereCastAll(ray, radius, hits.subspan(count, MAX_HITS_IN_SWEEP), distance, mask);
    };
    sweep(bullet.RadiusRange().y, bullet.DamageMask());
    sweep(bullet.RadiusRange().x, {bullet.HitMask().bits ^ bullet.DamageMask().bits});
    std::ranges::sort(hits.first(count), {}, &RaycastHit::distance);
    return hits.first(count);
}

std::span<const RaycastHit> BulletsRaycastsProcessor::GetRaycasts(const BulletConfig& bullet, Ray ray) {
    return GetRaycasts(bullet, ray, bullet.RaycastDistance());
}

} // namespace player
