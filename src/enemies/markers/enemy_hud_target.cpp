#include "enemies/markers/enemy_hud_target.h"

#include "enemies/markers/enemies_hud_targets_system.h"
#include "enemies/zombie/zombie.h"

namespace enemies {

ENGINE_REGISTER(EnemyHudTargetConfig)
ENGINE_REGISTER(EnemyHudTarget)

void EnemyHudTarget::Construct(Zombie* zombie, EnemiesHudTargetsSystem* enemiesHudTargetsSystem) {
    if (!zombie || !enemiesHudTargetsSystem) return SetEnabled(false);
    _enemiesHudTargetsSystem = enemiesHudTargetsSystem;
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
