#include "enemies/movement/zombie_follow_config.h"

#include "engine/core/random.h"

namespace enemies {
namespace {

/// Slots are paired anew every second, which keeps the stuck check from ever widening the radius.
constexpr float LEAST_POINT_RADIUS = 0.3f;

} // namespace

ENGINE_REGISTER(ZombieFollowConfig)

float ZombieFollowConfig::GetRandomStopDuration() const { return Random::Range(_minStopDuration, _maxStopDuration); }

void ZombieFollowConfig::Validate() const {
    Require(_followPointRadius >= LEAST_POINT_RADIUS, "with a point radius below 0.3 zombies circle their slots");
}

} // namespace enemies
