#pragma once

#include <array>
#include <span>

#include "engine/physics/physics.h"
#include "prelude.h"

namespace player {

class BulletConfig;

/// Finds what lies in a bullet's way, with one thickness for targets and another for scenery.
class BulletsRaycastsProcessor {
public:
    /// Nearest first; valid until the next call.
    std::span<const RaycastHit> GetRaycasts(const BulletConfig& bullet, Ray ray, float distance);
    /// As far as the bullet reaches.
    std::span<const RaycastHit> GetRaycasts(const BulletConfig& bullet, Ray ray);

private:
    static constexpr int MAX_HITS_IN_SWEEP = 32;

    std::array<RaycastHit, 2 * MAX_HITS_IN_SWEEP> _raycastHits;
};

} // namespace player
