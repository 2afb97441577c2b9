/*
 * Registers the two presentation assets and works out which ids are presented and how long a
 * flight lasts.
 */
#include "enemies/boss/boss_presentation_config.h"

#include <algorithm>

namespace enemies {

ENGINE_REGISTER(BossPresentationConfig)
ENGINE_REGISTER(BossPresentationMovementConfig)

bool BossPresentationConfig::IsNeedToPresent(EZombieId id) const { return std::ranges::count(_zombieIds, id) > 0; }

float BossPresentationMovementConfig::MovementData::GetMovementDuration(float pathLength) const {
    // By speed, a path of 12 at speed 4 takes 3; by duration the length is ignored. Validate keeps
    // the divisor above 0.
    return _movementType == EMovementType::BY_SPEED ? pathLength / _movementSpeed : _movementDuration;
}

} // namespace enemies
