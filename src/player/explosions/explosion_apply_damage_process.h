#pragma once

#include "player/damage/damage.h"

namespace engine {
class Rigidbody;
}

namespace player {

/// Throws a body away from the blast that has hit it.
struct ExplosionApplyDamageProcess {
    static void Process(Rigidbody& body, const Damage& damage);
};

} // namespace player
