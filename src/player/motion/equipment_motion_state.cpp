#include "player/motion/equipment_motion_state.h"

#include "engine/core/random.h"

namespace player {

Vector3 EquipmentMotionState::NoiseModule::Sample() const {
    const float jitter = Random::Range(0.0f, MaxJitter);
    const float time = Time::Now() * NoiseSpeed;
    return Vector3(Math::Perlin(jitter, time), Math::Perlin(jitter + 1, time), Math::Perlin(jitter + 2, time)) - 0.5f;
}

} // namespace player
