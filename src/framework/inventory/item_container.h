#pragma once

#include <variant>

#include "framework/events/value.h"
#include "framework/inventory/item_slot.h"

namespace framework {

enum class ItemContainerFlags { Storage = 1, Holster = 2, External = 4, Everything = -1 };
ENGINE_ENUM(ItemContainerFlags, Storage, Holster, External, Everything)
ENGINE_FLAGS(ItemContainerFlags)

class ItemContainer;

/// An item's name or its id.
using ItemKey = std::variant<std::string_view, int>;

/// The description of a container.
struct ContainerGenerator {
    std::string m_Name;
    ItemContainerFlags m_Flag = ItemContainerFlags::Storage;
    int m_Size = 1;
    bool m_OneStackPerItem = false;
    /// None admits all.
    std::vector<std::string> m_ValidCategories;
    std::vector<std::string> m_RequiredProperties;

    std::unique_ptr<ItemContainer> GenerateContainer(Transform* parent) const;

    ENGINE_RECORD(ContainerGenerator,
                  (m_Name, m_Flag, m_Size, m_OneStackPerItem, m_ValidCategories, m_RequiredProperties))
};

/// A fixed row of slots, with rules for what may go in and how it stacks.
class ItemContainer final : public Object {
public:
    /// Always the index of a slot.
    Value<int> SelectedSlot;
    Message<ItemSlot&> Changed;

    ItemContainer(ContainerGenerator rules, Transform* transform);

    const std::string& Name() const { return m_Rules.m_Name; }
    ItemContainerFlags Flag() const { return m_Rules.m_Flag; }
    /// Whether all its flags are among those.
    bool Matches(ItemContainerFlags flags) const { return (Flag() & flags) == Flag(); }
    Ref<Transform> GetTransform() const { return m_Transform; }
    std::span<ItemSlot> Slots() { return m_Slots; }
    int Count() const { return static_cast<int>(m_Slots.size()); }
    ItemSlot& operator[](int index) { return m_Slots.at(index); }

    bool AllowsItem(const ItemInfo& info) const;
    bool AllowsItem(const Item& item) const;

    // These give the number that was added or removed.
    int AddItem(const ItemInfo* info, int amount, std::span<const ItemProperty> customProperties = {});
    int AddItem(ItemKey key, int amount, std::span<const ItemProperty> customProperties = {});
    int RemoveItem(ItemKey key, int amount);

    /// An item that stacks is not stored itself but added to the stacks here, and what does not fit is lost.
    bool AddItem(const std::shared_ptr<Item>& item);
    /// Moves the item of another container's slot here; when this one is full, it trades places with the first.
    bool AddOrSwap(ItemContainer& slotParent, ItemSlot& slot);
    bool RemoveItem(const Item& item);

    bool ContainsItem(const Item& item) const { return GetPositionOfItem(&item) >= 0; }
    /// -1 when that very item is not here.
    int GetPositionOfItem(const Item* item) const;
    int GetItemCount(ItemKey key) const;

private:
    ItemSlot* FirstEmptySlot();

    ContainerGenerator m_Rules;
    Ref<Transform> m_Transform;
    std::vector<ItemSlot> m_Slots;
};

} // namespace framework
