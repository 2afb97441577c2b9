/*
 * Jitters a force for both getters; PositionForce divides by 100 afterwards, so its jitter is
 * scaled down too.
 */
#include "player/springs/recoil_force.h"

#include "framework/extensions/vector3_utils.h"

namespace player {

Vector3 RecoilForce::Jittered(Vector3 force) const {
    return framework::Vector3Utils::JitterVector(force, JitterForce.xJitter, JitterForce.yJitter, JitterForce.zJitter);
}

} // namespace player
