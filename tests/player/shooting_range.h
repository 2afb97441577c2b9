#pragma once

#include "player/actor/actor_test.h"
#include "player/damage/damageable.h"
#include "player/weapons/weapon_id.h"

namespace enemies {
class Zombie;
}

namespace player {

class Weapon;

/// A damageable that remembers its hits. It can stand for an owner, or be worn as armour.
class RangeTarget final : public DamageableComponent, public IProtector {
public:
    bool CanTakeDamage() const override { return accepts; }
    float BlockDamage() const override { return blockDamage; }
    float BlockStamina() const override { return blockStamina; }
    float DamageMultiplier() const override { return multiplier; }
    Ref<IProtector> Protector() const override { return protector; }
    Ref<IDamageable> Owner() const override { return owner; }
    void Hit(const Damage& damage) override { hits.push_back(damage.DamageAmount); }

    float Stamina() const override { return 1; }
    float CurrentStamina() const override { return isBroken ? 0 : 1; }
    bool IsBroken() const override { return isBroken; }
    void Break(const Damage&) override { isBroken = true; }
    void ResetStamina() override { isBroken = false; }

    bool accepts = true;
    bool isBroken = false;
    float blockDamage = 0;
    float blockStamina = 1;
    float multiplier = 1;
    Ref<RangeTarget> protector;
    Ref<RangeTarget> owner;
    std::vector<float> hits;

    ENGINE_COMPONENT(RangeTarget, (DamageableComponent), ())
};

/// The real game at its menu, where nothing moves, with any gun in hand and targets before the camera.
class ShootingRange : public ActorTest {
protected:
    /// Counts its shots from here on.
    Weapon& Hold(EWeaponId id);
    /// A thin board across the line of fire.
    RangeTarget& PutTarget(float distance, std::string_view layer = "Enemy");
    /// Standing on the line of fire, facing the player.
    enemies::Zombie& PutZombie(const std::string& kind, float distance);
    /// A point on the line of fire.
    Vector3 Ahead(float distance);
    void PullTrigger(float seconds = 0);

    static Damage HitOf(float amount, float delay = 0, Vector3 point = Math::Zero);

    Ref<Weapon> gun;
    int shots = 0;
};

} // namespace player
