/*
 * Links a zombie and its armour to the services that answer a hit. The armour lists are filled by
 * Initialize and kept afterwards, so a piece that has dropped off the zombie is still within reach
 * at the next rebirth and at disposal.
 */
#pragma once

#include "prelude.h"

namespace foundation {
class FXManager;
class SFXManager;
} // namespace foundation

namespace player {
struct Damage;
} // namespace player

namespace enemies {

class Armor;
class ArmorStatic;
class IDestroyable;
class Zombie;
class ZombiePart;
class ZombiePartsDisappearController;
class ZombieRendererMaterialsPool;

/// Puts a zombie's armour on at its rebirth, drops it at its death, and answers the hits on it.
class EnemyArmorsController final : public Object, public IInitializable, public IDisposable {
public:
    EnemyArmorsController(Zombie& zombie, ZombiePartsDisappearController& zombiePartsDisappearController,
                          ZombieRendererMaterialsPool& zombieRendererMaterialsPool, foundation::FXManager& fxManager,
                          foundation::SFXManager& sfxManager);

    void Initialize() override;
    void Dispose() override;

    // Uses no state of the controller, so a single piece can be put on from outside as well.
    static void ActivateArmor(Armor& armor);

private:
    void OnReborn();
    void OnDied();
    void OnArmorHitted(ZombiePart& part, Armor& armor, const player::Damage& damage);
    void OnArmorReadyToDestroy(IDestroyable& armor);

    // Held by reference, so the zombie and the services must outlive this controller.
    Zombie& _zombie;
    ZombiePartsDisappearController& _zombiePartsDisappearController;
    ZombieRendererMaterialsPool& _zombieRendererMaterialsPool;
    foundation::FXManager& _fxManager;
    foundation::SFXManager& _sfxManager;
    std::vector<Ref<Armor>> _armors;
    std::vector<Ref<ArmorStatic>> _staticArmors;
};

} // namespace enemies
