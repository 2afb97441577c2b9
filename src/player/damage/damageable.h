#pragma once

#include "player/damage/damage.h"

namespace player {

/// A breakable protection. It takes the hits of what it covers if it is also an IDamageable.
class IProtector {
public:
    virtual float Stamina() const = 0;
    virtual float CurrentStamina() const = 0;
    virtual bool IsBroken() const = 0;
    virtual void Break(const Damage& damage) = 0;
    virtual void ResetStamina() = 0;

protected:
    ~IProtector() = default;
};

/// Whatever takes hits. Deal them through the DamageApplier, never by calling Hit.
class IDamageable {
public:
    virtual bool CanTakeDamage() const = 0;
    virtual int Layer() const = 0;
    /// The share of a penetrating shot's damage that stays here.
    virtual float BlockDamage() const = 0;
    /// The penetration stamina that a shot loses here.
    virtual float BlockStamina() const = 0;
    virtual float DamageMultiplier() const = 0;
    virtual Ref<IProtector> Protector() const { return {}; }
    /// Takes the hits aimed at this one.
    virtual Ref<IDamageable> Owner() const { return {}; }
    /// Acceptance is checked when a hit is planned, so one can still arrive after CanTakeDamage has turned false.
    virtual void Hit(const Damage& damage) = 0;

    bool HasProtector() const { return Protector(); }
    bool HasOwner() const { return Owner(); }

protected:
    ~IDamageable() = default;
};

/// A damageable component, on the layer of its object.
class DamageableComponent : public Component, public IDamageable {
public:
    int Layer() const override { return GetObject().GetLayer(); }

    ENGINE_COMPONENT(DamageableComponent, (Component, IDamageable), ())
};

} // namespace player
