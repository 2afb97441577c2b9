#pragma once

#include "player/damage/damageable.h"

namespace game {
class Health;
} // namespace game

namespace player {

/// Takes the hits on the player off the actor's health.
class PlayerDamageable final : public DamageableComponent {
public:
    void Construct(game::Health& health);

    bool CanTakeDamage() const override;
    float BlockDamage() const override { return 0; }
    float BlockStamina() const override { return 0; }
    float DamageMultiplier() const override { return 1; }
    void Hit(const Damage& damage) override;

private:
    Ref<game::Health> _health;

    ENGINE_COMPONENT(PlayerDamageable, (DamageableComponent), ())
};

} // namespace player
