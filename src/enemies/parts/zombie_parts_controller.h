#pragma once

#include "enemies/looks/renderer_list.h"

namespace player {
class DamageApplier;
class IDamageable;
struct Damage;
} // namespace player

namespace enemies {

class Zombie;
class ZombieHealth;
class ZombiePart;
class ZombiePartsDisappearController;
class ZombiePartsSpawner;
class ZombieRendererMaterialsPool;
class ZombieSeparatedPart;

/// Turns each hit on a part into a flinch, damage to the part, its loss, and damage to the zombie, in that order.
class ZombiePartsController final : public Object, public IInitializable {
public:
    /// Also for hits on a dead zombie.
    Event<ZombiePart&, const player::Damage&> Hitted;
    Event<ZombiePart&, const player::Damage&> Destroyed;

    ZombiePartsController(Zombie& zombie, ZombieHealth& zombieHealth, ZombiePartsSpawner& zombiePartsSpawner,
                          ZombiePartsDisappearController& zombiePartsDisappearController,
                          ZombieRendererMaterialsPool& zombieRendererMaterialsPool,
                          player::DamageApplier& damageApplier);

    void Initialize() override;

    const std::vector<Ref<ZombiePart>>& ZombieParts() const { return _parts; }
    void GetAllRenderers(RendererList& list, bool checkToDuplicate) const;
    /// An intact zombie is one mesh; from its first loss on it is drawn part by part.
    void SetSeparatedState(bool isSeparated, bool force);
    void ApplyDamageToZombie(ZombiePart& part, const player::Damage& damage);
    /// The same hit with another amount.
    static player::Damage ModifyDamage(player::Damage damage, float value);

private:
    void OnReborn();
    void OnPartHitted(ZombiePart& part, const player::Damage& damage);
    void OnPartDamaged(ZombiePart& part, const player::Damage& damage);
    void OnPartDestroyed(ZombiePart& part, const player::Damage& damage);
    void OnDamagePlanned(player::IDamageable& damageable, const player::Damage& damage);

    void ApplyDamageToPart(ZombiePart& part, const player::Damage& damage);
    void DestroyPart(ZombiePart& part, const player::Damage& damage, ZombieSeparatedPart* connectToPart);
    void ConfigureSeparatedPart(ZombiePart& part, ZombieSeparatedPart& piece, ZombieSeparatedPart* connectToPart);
    void DestroyFollowingParts(const ZombiePart& part, const player::Damage& damage, ZombieSeparatedPart* piece);
    void TryKillZombieOIfNeed(ZombiePart& part, const player::Damage& damage);
    bool HasAnyOtherNecessaryToLivePart(const ZombiePart& part) const;

    Zombie& _zombie;
    ZombieHealth& _zombieHealth;
    ZombiePartsSpawner& _zombiePartsSpawner;
    ZombiePartsDisappearController& _zombiePartsDisappearController;
    ZombieRendererMaterialsPool& _zombieRendererMaterialsPool;
    player::DamageApplier& _damageApplier;
    std::vector<Ref<ZombiePart>> _parts;
    bool _isSeparated = false;
};

} // namespace enemies
