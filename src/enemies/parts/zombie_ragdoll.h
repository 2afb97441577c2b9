#pragma once

#include "player/damage/damage.h"
#include "prelude.h"

namespace engine {
class Rigidbody;
} // namespace engine

namespace enemies {

class Zombie;
class ZombiePart;
class ZombiePartsController;

/// Lets a dying zombie fall limp, pushed by the hit that killed it.
class ZombieRagdoll final : public Object, public IInitializable {
public:
    ZombieRagdoll(Zombie& zombie, ZombiePartsController& zombiePartsController);

    void Initialize() override;
    /// Of the root body.
    void SetKinematic(bool isKinematic);

private:
    void OnReborn();
    void OnActivated(Zombie& zombie, bool isActive);
    void OnDamaged(Zombie& zombie, ZombiePart& part, const player::Damage& damage);
    void OnDied();
    ZombiePart* PushedPart() const;

    Zombie& _zombie;
    ZombiePartsController& _zombiePartsController;
    Rigidbody& _rigidbody;
    Ref<ZombiePart> _lastDamagedZombiePart;
    player::Damage _lastDamage;
};

} // namespace enemies
