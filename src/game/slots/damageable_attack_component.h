#pragma once

#include "prelude.h"

namespace player {
class DamageableComponent;
class IDamageable;
} // namespace player

namespace game {

/// A point of a route at which a zombie attacks something other than the player.
class IDamageableAttackPoint {
public:
    virtual Ref<player::IDamageable> Damageable() const = 0;

protected:
    ~IDamageableAttackPoint() = default;
};

/// Offers a damageable of the level to the zombies that arrive here.
class DamageableAttackComponent final : public Component, public IDamageableAttackPoint {
public:
    void Validate() const override;

    Ref<player::IDamageable> Damageable() const override;

private:
    Ref<player::DamageableComponent> _damageable;

    ENGINE_COMPONENT(DamageableAttackComponent, (Component, IDamageableAttackPoint), (_damageable))
};

} // namespace game
