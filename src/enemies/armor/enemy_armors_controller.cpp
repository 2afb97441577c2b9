/*
 * Ties a zombie's armour to its life. Initialize gathers the pieces once, hands them the material
 * pool and listens to them; from then on the zombie's Reborn and Died events put them on or drop
 * them. A hit reported by a piece becomes a knock, a sound and an effect, and a piece that is
 * ready to go is passed to the disappear controller. Initialize has to come first, since the other
 * steps work on the lists it fills.
 */
#include "enemies/armor/enemy_armors_controller.h"

#include "enemies/armor/armor.h"
#include "enemies/armor/armor_static.h"
#include "enemies/parts/zombie_part.h"
#include "enemies/parts/zombie_parts_disappear_controller.h"
#include "enemies/zombie/zombie.h"
#include "foundation/effects/fx_manager.h"
#include "foundation/sounds/sfx_manager.h"

namespace enemies {

EnemyArmorsController::EnemyArmorsController(Zombie& zombie,
                                             ZombiePartsDisappearController& zombiePartsDisappearController,
                                             ZombieRendererMaterialsPool& zombieRendererMaterialsPool,
                                             foundation::FXManager& fxManager, foundation::SFXManager& sfxManager)
    : _zombie(zombie),
      _zombiePartsDisappearController(zombiePartsDisappearController),
      _zombieRendererMaterialsPool(zombieRendererMaterialsPool),
      _fxManager(fxManager),
      _sfxManager(sfxManager) {}

void EnemyArmorsController::Initialize() {
    _zombie.Reborn.Add(this, &EnemyArmorsController::OnReborn);
    _zombie.Died.Add(this, &EnemyArmorsController::OnDied);
    _armors = _zombie.GetComponentsInChildren<Armor>();
    for (const auto& armor : _armors) {
        armor->Setup(_zombieRendererMaterialsPool);
        armor->Hitted.Add(this, &EnemyArmorsController::OnArmorHitted);
        armor->ReadyToDestroy.Add(this, &EnemyArmorsController::OnArmorReadyToDestroy);
    }
    _staticArmors = _zombie.GetComponentsInChildren<ArmorStatic>();
    for (const auto& armor : _staticArmors) armor->Setup(_zombie, _zombieRendererMaterialsPool);
}

// Broken armour is no longer below the zombie, and would outlive it.
void EnemyArmorsController::Dispose() {
    for (const Armor* armor : _armors) {
        // A piece may already be gone, hence the null check; unbroken armour is left to go with
        // the zombie.
        if (armor && armor->IsBroken()) armor->GetObject().Destroy();
    }
}

void EnemyArmorsController::ActivateArmor(Armor& armor) { armor.Activate(); }

void EnemyArmorsController::OnReborn() {
    for (const auto& armor : _armors) ActivateArmor(*armor);
}

void EnemyArmorsController::OnDied() {
    // The list also holds the pieces shot off earlier, so SetBroken is called on armour that is
    // already broken too.
    for (const auto& armor : _armors) armor->SetBroken();
}

void EnemyArmorsController::OnArmorReadyToDestroy(IDestroyable& armor) {
    _zombiePartsDisappearController.AddDestroyable(armor);
}

void EnemyArmorsController::OnArmorHitted(ZombiePart& part, Armor& armor, const player::Damage& damage) {
    // The knock goes by the part under the armour, while the sound and the effect are the armour's
    // own.
    _zombie.Knock(damage.HitPoint, part.Type());
    _sfxManager.TryPlaySound3DAtVector3AndForget(armor.HitSoundGroup(), damage.HitPoint);
    _fxManager.TrySpawnEffect(armor.HitEffect(), damage.HitPoint, Math::LookRotation(damage.Normal),
                              &armor.GetTransform(), false);
}

} // namespace enemies
