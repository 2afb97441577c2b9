#pragma once

#include "player/damage/damageable.h"
#include "prelude.h"

namespace game {

/// Makes a collider stand for the nearest damageable above it.
class DamageablePart final : public player::DamageableComponent {
public:
    void Validate() const override;

    bool CanTakeDamage() const override { return Owner()->CanTakeDamage(); }
    float BlockDamage() const override { return Owner()->BlockDamage(); }
    float BlockStamina() const override { return Owner()->BlockStamina(); }
    float DamageMultiplier() const override { return Owner()->DamageMultiplier(); }
    Ref<player::IProtector> Protector() const override { return Owner()->Protector(); }
    Ref<player::IDamageable> Owner() const override { return GetDamageable(false); }
    /// Hits go to the owner instead.
    void Hit(const player::Damage&) override {}

    /// Searches once, and again only when forced.
    Ref<player::IDamageable> GetDamageable(bool force) const;

private:
    mutable Ref<player::IDamageable> _damageable;
    mutable bool _isInitialized = false;

    ENGINE_COMPONENT(DamageablePart, (player::DamageableComponent), ())
};

} // namespace game
