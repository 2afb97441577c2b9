#pragma once

#include "prelude.h"

namespace enemies {
class Zombie;
class ZombieConfig;
} // namespace enemies

namespace game {

/// Wraps the callback of a zombie that is frames away. If the requester's level is gone by then, so is the zombie.
Callback<enemies::Zombie&> ZombieDelivery(Component& requester, Callback<enemies::Zombie&> onArrived);

/// The content rule for a zombie that a place or a spawner names.
void ValidateLevelZombie(const enemies::ZombieConfig* config);

} // namespace game
