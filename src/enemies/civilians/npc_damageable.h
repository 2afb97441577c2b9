#pragma once

#include "player/damage/damageable.h"
#include "prelude.h"

namespace game {
class Health;
} // namespace game

namespace enemies {

/// Passes the hits on a civilian to its health. It stops no shot.
class NpcDamageable final : public player::DamageableComponent {
public:
    void Construct(game::Health& health);

    bool CanTakeDamage() const override;
    float BlockDamage() const override { return 0; }
    float BlockStamina() const override { return 0; }
    float DamageMultiplier() const override { return 1; }
    void Hit(const player::Damage& damage) override;

private:
    Ref<game::Health> _health;

    ENGINE_COMPONENT(NpcDamageable, (player::DamageableComponent), ())
};

} // namespace enemies
