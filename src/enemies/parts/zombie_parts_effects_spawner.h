#pragma once

#include "prelude.h"

namespace foundation {
class DamageEffectsSpawner;
} // namespace foundation

namespace player {
struct Damage;
} // namespace player

namespace enemies {

class ZombiePart;
class ZombiePartsController;

/// Plays a part's sound and effect when it is hit, and when it is lost.
class ZombiePartsEffectsSpawner final : public Object, public IInitializable {
public:
    ZombiePartsEffectsSpawner(ZombiePartsController& zombiePartsController,
                              foundation::DamageEffectsSpawner& damageEffectsSpawner)
        : _zombiePartsController(zombiePartsController), _damageEffectsSpawner(damageEffectsSpawner) {}

    void Initialize() override;

private:
    void OnHitted(ZombiePart& part, const player::Damage& damage);
    void OnDestroyed(ZombiePart& part, const player::Damage& damage);

    ZombiePartsController& _zombiePartsController;
    foundation::DamageEffectsSpawner& _damageEffectsSpawner;
};

} // namespace enemies
