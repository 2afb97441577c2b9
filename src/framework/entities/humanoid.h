#pragma once

#include <memory>

#include "framework/entities/entity.h"
#include "framework/events/activity.h"

namespace framework {

class EquipmentItem;
class Item;

/// The hub of an actor who walks and holds things.
class Humanoid : public Entity {
public:
    Value<float> MovementSpeedFactor{1};
    Value<std::shared_ptr<Item>> EquippedItem;
    Value<Ref<EquipmentItem>> ActiveEquipmentItem;
    Value<bool> Interact;
    /// The item, or none for bare hands, and whether to skip putting the last one away.
    Attempt<std::shared_ptr<Item>, bool> EquipItem;
    Attempt<std::shared_ptr<Item>> SwapItem;
    /// The host answers this.
    Attempt<std::shared_ptr<Item>> DropItem;
    /// Whether the use is continuous, and its type.
    Attempt<bool, int> UseItem;
    Activity<> Walk;
    Activity<> Run;
    Activity<> Crouch;
    Activity<> Prone;
    Activity<> Jump;
    Activity<> Aim;
    Activity<> Reload;
    Activity<> Healing;

    /// Fast enough to count as walking or running.
    bool IsMoving() const { return Math::SqrLength(Velocity.Get()) > 0.2f; }

    ENGINE_COMPONENT(Humanoid, (Entity), ())
};

/// Base of the components of a Humanoid.
class HumanoidComponent : public EntityComponent {
public:
    Ref<Humanoid> GetHumanoid() const { return FindHub(m_Humanoid); }

private:
    mutable Ref<Humanoid> m_Humanoid;

    ENGINE_COMPONENT(HumanoidComponent, (EntityComponent), ())
};

} // namespace framework
