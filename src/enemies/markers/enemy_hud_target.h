#pragma once

#include "prelude.h"

namespace enemies {

class EnemiesHudTargetsSystem;
class Zombie;

/// The point of a zombie at which a marker points, for as long as the zombie is active and alive.
class EnemyHudTarget final : public Component {
public:
    void Construct(Zombie* zombie, EnemiesHudTargetsSystem* enemiesHudTargetsSystem);

private:
    void SetRegistered(bool isRegistered);

    Ref<EnemiesHudTargetsSystem> _enemiesHudTargetsSystem;
    bool _isActivated = false;

    ENGINE_COMPONENT(EnemyHudTarget, (Component), ())
};

} // namespace enemies
