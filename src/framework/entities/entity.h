#pragma once

#include "framework/entities/damageable.h"
#include "framework/events/attempt.h"
#include "framework/events/message.h"
#include "framework/events/value.h"

namespace framework {

class Inventory;

/// The hub of an actor. Its components never call each other: they meet on these holders.
class Entity : public Component {
public:
    static constexpr float MAX_HEALTH = 100;

    Value<float> Health{MAX_HEALTH};
    Attempt<const DamageInfo&> ChangeHealth;
    /// The host answers this. Guns and melee weapons pass no damageable, only the record's HitObject.
    Attempt<const DamageInfo&, IDamageable*> DealDamage;
    Value<bool> IsGrounded{true};
    Value<Vector3> Velocity;
    Value<Vector3> LookDirection;
    /// Carries the speed of the landing.
    Message<float> FallImpact;
    Message<> Death;
    Message<> Respawn;

    Ref<Inventory> GetInventory() const { return m_Inventory; }

private:
    void OnStart() override;

    Ref<Inventory> m_Inventory;

    ENGINE_COMPONENT(Entity, (Component), (m_Inventory))
};

/// Base of the components that work through the hub on or above their object.
class EntityComponent : public Component {
public:
    Ref<Entity> GetEntity() const { return FindHub(m_Entity); }
    /// The hub has started; an inactive component hears it too.
    virtual void OnEntityStart() {}

protected:
    template <class Hub>
    Ref<Hub> FindHub(Ref<Hub>& cached) const {
        if (!cached) cached = GetComponentInParent<Hub>();
        return cached;
    }

private:
    mutable Ref<Entity> m_Entity;

    ENGINE_COMPONENT(EntityComponent, (Component), ())
};

} // namespace framework
