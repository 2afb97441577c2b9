#pragma once

#include "player/damage/damageable.h"

namespace player {

/// A practice target that blocks nothing and writes each hit to the log.
class DummyDamageable final : public DamageableComponent {
public:
    bool CanTakeDamage() const override { return true; }
    float BlockDamage() const override { return 0; }
    float BlockStamina() const override { return 0; }
    float DamageMultiplier() const override { return 1; }
    void Hit(const Damage& damage) override;

    ENGINE_COMPONENT(DummyDamageable, (DamageableComponent), ())
};

} // namespace player
