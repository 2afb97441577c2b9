#include "enemies/markers/enemy_hud_target.h"

#include "enemies/markers/enemies_hud_targets_system.h"
#include "enemies/zombie/zombie.h"

namespace enemies {

ENGINE_REGISTER(EnemyHudTargetConfig)
ENGINE_REGISTER(EnemyHudTarget)

void EnemyHudTarget::Construct(Zombie* zombie, EnemiesHudTargetsSystem* enemiesHudTargetsSystem) {
    if (!zombie || !enemiesHudTargetsSystem) return SetEnabled(false);
    _enemiesHudTargetsSystem = enemiesHudTargetsSystem;
    // Heard from injection on, which comes before the zombie's first activation, so that nothing is left for a first
    // frame to catch up on; and a zombie made active again after its death gets no marker, as it is no enemy.
    zombie->Activated.Add(this, [this](Zombie& self, bool isActive) { SetRegistered(isActive && !self.IsDead()); });
    zombie->Died.Add(this, [this] { SetRegistered(false); });
}

void EnemyHudTarget::SetRegistered(bool isRegistered) {
    if (std::exchange(_isActivated, isRegistered) == isRegistered || !_enemiesHudTargetsSystem) return;
    if (isRegistered) {
        _enemiesHudTargetsSystem->AddTarget(GetTransform(), _config);
    } else {
        _enemiesHudTargetsSystem->RemoveTarget(GetTransform());
    }
}

} // namespace enemies
