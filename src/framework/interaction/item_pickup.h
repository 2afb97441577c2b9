/*
 * Declares a pickup whose method is fixed at creation: OnCreate either adds a trigger sphere or
 * leaves interaction enabled, then creates the item.
 */
#pragma once

#include "framework/interaction/interactive_object.h"
#include "framework/inventory/item_container.h"

namespace engine {
class Collider;
} // namespace engine

namespace framework {

/// An item in the world, which is taken by interacting with it or by walking into it. In its interaction text, "{0}"
/// stands for the item's name.
class ItemPickup : public InteractiveObject {
public:
    enum class PickUpMethod { TriggerBased, InteractionBased };
    ENGINE_NESTED_ENUM(PickUpMethod, TriggerBased, InteractionBased)

    const std::shared_ptr<Item>& ItemInstance() const { return m_ItemInstance; }
    // Replaces the item and its text. Null clears the item but leaves the last name and text.
    void SetItem(std::shared_ptr<Item> item);

    void OnInteractionEnd(Humanoid& humanoid) override;

protected:
    void OnCreate() override;
    // The second argument is the time the interaction was held, for overrides; the version here
    // ignores it.
    virtual void TryPickUp(Humanoid& humanoid, float interactProgress);

private:
    void AddTrigger();
    void OnTriggerEntered(Collider& other);
    std::string SuccessMessage() const;
    void Tell(std::string_view message) const;

    // The name looked up in the database at creation, later overwritten with that of the item set.
    std::string m_Item;
    // Used only for the item made at creation; one given to SetItem brings its own stack size.
    int m_ItemCount = 1;
    ItemContainerFlags m_TargetContainers = ItemContainerFlags::Storage;
    PickUpMethod m_PickUpMethod = PickUpMethod::InteractionBased;
    // Read once, when the trigger is added.
    float m_TriggerRadius = 0.5f;
    Color m_BaseMessageColor{1, 1, 1, 0.678f};
    Color m_ItemCountColor{0.976f, 0.6f, 0.129f, 1};
    Color m_InventoryFullColor = Color::Red;

    std::shared_ptr<Item> m_ItemInstance;
    std::string m_InitialInteractionText;

    ENGINE_COMPONENT(ItemPickup, (InteractiveObject),
                     (m_Item, m_ItemCount, m_TargetContainers, m_PickUpMethod, m_TriggerRadius, m_BaseMessageColor,
                      m_ItemCountColor, m_InventoryFullColor))
};

} // namespace framework
