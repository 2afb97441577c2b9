#pragma once

#include "prelude.h"

namespace enemies {

class EnemiesHudTargetsSystem;
class Zombie;

/// Goes with each marker to the markers' system. It has no settings so far.
class EnemyHudTargetConfig final : public Asset {
    ENGINE_ASSET(EnemyHudTargetConfig, (), ())
};

/// The point of a zombie at which a marker points, for as long as the zombie is active and alive.
class EnemyHudTarget final : public Component {
public:
    void Construct(Zombie* zombie, EnemiesHudTargetsSystem* enemiesHudTargetsSystem);

private:
    void SetRegistered(bool isRegistered);

    Ref<EnemyHudTargetConfig> _config;
    Ref<EnemiesHudTargetsSystem> _enemiesHudTargetsSystem;
    bool _isActivated = false;

    ENGINE_COMPONENT(EnemyHudTarget, (Component), (_config))
};

} // namespace enemies
