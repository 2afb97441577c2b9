#pragma once

#include "enemies/attack/zombie_attack.h"
#include "enemies/movement/enemy_movement_installer.h"

namespace ui {
class ShadowTarget;
} // namespace ui

namespace enemies {

class Zombie;
class ZombieHealth;
class ZombieSoundsConfig;

/// Makes the services of one zombie. They hear its events in the order in which they are bound here.
class ZombieComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<Zombie> _view;
    Ref<ui::ShadowTarget> _shadowTarget;
    Ref<ZombieHealth> _zombieHealth;
    EnemyMovementInstaller::Configs _movementInstallerConfigs;
    EnemyAttackInstaller::Configs _attackInstallerConfigs;
    Ref<ZombieSoundsConfig> _soundsConfig;
    /// Not read: the configs that count are in the two records above.
    Ref<EnemyAttackConfig> _enemyAttackConfig;
    Ref<ZombieFollowConfig> _followConfig;

    ENGINE_COMPONENT(ZombieComponentInstaller, (ComponentInstaller),
                     (_view, _shadowTarget, _zombieHealth, _movementInstallerConfigs, _attackInstallerConfigs,
                      _soundsConfig, _enemyAttackConfig, _followConfig))
};

} // namespace enemies
