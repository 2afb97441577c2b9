#include "player/weapons/launchers/bullets_raycasts_processor.h"

#include <utility>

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
    // This exchange sort decides how hits at the same distance line up, so that a shot meets them in a known order.
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            if (hits[i].distance > hits[j].distance) std::swap(hits[i], hits[j]);
        }
    }
    return hits.first(count);
}

std::span<const RaycastHit> BulletsRaycastsProcessor::GetRaycasts(const BulletConfig& bullet, Ray ray) {
    return GetRaycasts(bullet, ray, bullet.RaycastDistance());
}

} // namespace player
