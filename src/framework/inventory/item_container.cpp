/*
 * Keeps a fixed row of item slots and applies the container's rules to what is added. Adding by
 * info or key goes through AddToSlot, which tops up stacks and starts new ones. A stackable Item
 * object takes that path too, while one that does not stack is placed as it is. Calls that take an
 * amount return how much was really moved, which can be less than asked. Changes in the slots are
 * sent on through the container's own message.
 */
#include "framework/inventory/item_container.h"

#include <algorithm>

#include "framework/items/item_database.h"

namespace framework {
namespace {

// A key holds either an id or a name. Keys of different kinds are unequal, so the item is tried as
// both and only the fitting kind can match. An empty slot holds nothing.
bool Holds(const ItemSlot& slot, ItemKey key) {
    const Item* item = slot.GetItem().get();
    return item && (key == ItemKey(item->Id()) || key == ItemKey(std::string_view(item->Name())));
}

int AddToSlot(ItemSlot& slot, const ItemInfo& info, int amount, std::span<const ItemProperty> properties) {
    // A slot with another item takes nothing. Joining an existing stack adds only to its count;
    // the given properties are not used.
    if (slot.HasItem()) return slot.GetItem()->Name() == info.Name() ? slot.AddToStack(amount) : 0;
    // The new item starts with a count of 1 and the stack takes what it can of the rest. For an
    // amount of 5, if the stack accepts 2 of the other 4, the result is 3.
    slot.SetItem(std::make_shared<Item>(info, 1, properties));
    return slot.AddToStack(amount - 1) + 1;
}

} // namespace

std::unique_ptr<ItemContainer> ContainerGenerator::GenerateContainer(Transform* parent) const {
    return std::make_unique<ItemContainer>(*this, parent);
}

ItemContainer::ItemContainer(ContainerGenerator rules, Transform* transform)
    : m_Rules(std::move(rules)), m_Transform(transform), m_Slots(Math::Max(m_Rules.m_Size, 0)) {
    // The listeners keep references to the slots and to this container, so m_Slots must not be
    // resized and the container must not move.
    for (ItemSlot& slot : m_Slots) slot.Changed.AddListener(this, [this, &slot] { Changed.Send(slot); });
    // With 8 slots an index of 10 becomes 7 and -1 becomes 0. An empty container also gives 0,
    // though it has no slot there.
    SelectedSlot.SetFilter([this](int, int index) { return Math::Clamp(index, 0, Math::Max(Count() - 1, 0)); });
}

bool ItemContainer::AllowsItem(const ItemInfo& info) const {
    const std::vector<std::string>& categories = m_Rules.m_ValidCategories;
    // An empty list of categories admits every category, whereas the required properties below
    // must all be present.
    if (!categories.empty() && std::ranges::count(categories, info.Category()) == 0) return false;
    return std::ranges::all_of(m_Rules.m_RequiredProperties, [&info](const std::string& name) {
        return std::ranges::count(info.Properties(), name, &ItemPropertyInfo::Name) > 0;
    });
}

bool ItemContainer::AllowsItem(const Item& item) const {
    const ItemInfo* info = item.Info();
    return info && AllowsItem(*info);
}

int ItemContainer::AddItem(const ItemInfo* info, int amount, std::span<const ItemProperty> customProperties) {
    // Nothing to add adds nothing: an empty slot would otherwise be given a new item of one, and every empty slot
    // after it another.
    if (!info || amount <= 0 || !AllowsItem(*info)) return 0;
    // Under this rule only one slot is used, the one that holds the item already or else the first
    // empty one. What does not fit there is not spread over others.
    if (m_Rules.m_OneStackPerItem) {
        const auto stack =
            std::ranges::find_if(m_Slots, [info](const ItemSlot& slot) { return Holds(slot, info->Id()); });
        ItemSlot* slot = stack == m_Slots.end() ? FirstEmptySlot() : &*stack;
        return slot ? AddToSlot(*slot, *info, amount, customProperties) : 0;
    }
    int added = 0;
    for (ItemSlot& slot : m_Slots) {
        // Slots are filled strictly in order, so an empty slot gets a new stack even if a later
        // one has room for the same item.
        added += AddToSlot(slot, *info, amount - added, customProperties);
        // Without this stop a remainder of 0 would still start a new item in each empty slot that
        // follows.
        if (added == amount) break;
    }
    return added;
}

int ItemContainer::AddItem(ItemKey key, int amount, std::span<const ItemProperty> customProperties) {
    const int* id = std::get_if<int>(&key);
    const ItemInfo* info =
        id ? ItemDatabase::GetItemById(*id) : ItemDatabase::GetItemByName(std::get<std::string_view>(key));
    return AddItem(info, amount, customProperties);
}

bool ItemContainer::AddItem(const std::shared_ptr<Item>& item) {
    if (!item || !AllowsItem(*item)) return false;
    // A stackable item is added by its info, count and properties, so it can merge with stacks
    // already here; the object itself is not stored. Info() is not null at this point, because
    // AllowsItem refuses items without one.
    if (item->Info()->Stacks()) return AddItem(item->Info(), item->CurrentStackSize(), item->Properties()) > 0;
    ItemSlot* slot = FirstEmptySlot();
    if (slot) slot->SetItem(item);
    return slot;
}

bool ItemContainer::AddOrSwap(ItemContainer& slotParent, ItemSlot& slot) {
    if (m_Slots.empty() || !slot.HasItem() || !AllowsItem(*slot.GetItem())) return false;
    ItemSlot* target = FirstEmptySlot();
    // With no empty slot, the first slot's item is the one to be exchanged.
    if (!target) target = &m_Slots.front();
    const std::shared_ptr<Item> displaced = target->GetItem();
    // Checked before either slot is touched, so a refusal leaves both containers unchanged.
    if (displaced && !slotParent.AllowsItem(*displaced)) return false;
    target->SetItem(slot.GetItem());
    // If the target was empty, displaced is null and this empties the source slot.
    slot.SetItem(displaced);
    return true;
}

bool ItemContainer::RemoveItem(const Item& item) {
    const int position = GetPositionOfItem(&item);
    if (position >= 0) m_Slots[position].SetItem(nullptr);
    return position >= 0;
}

int ItemContainer::GetPositionOfItem(const Item* item) const {
    // A null item skips the loop and gives -1, so it does not match an empty slot.
    for (int index = 0; item && index < Count(); ++index) {
        if (m_Slots[index].GetItem().get() == item) return index;
    }
    return -1;
}

ItemSlot* ItemContainer::FirstEmptySlot() {
    const auto found = std::ranges::find(m_Slots, false, &ItemSlot::HasItem);
    return found == m_Slots.end() ? nullptr : &*found;
}

int ItemContainer::RemoveItem(ItemKey key, int amount) {
    int removed = 0;
    for (ItemSlot& slot : m_Slots) {
        // Removing 7 from stacks of 5 and 4 takes 5 from the first and asks the second for 2. Once
        // enough is removed, the remaining slots are left alone.
        if (removed < amount && Holds(slot, key)) removed += slot.RemoveFromStack(amount - removed);
    }
    return removed;
}

int ItemContainer::GetItemCount(ItemKey key) const {
    int count = 0;
    for (const ItemSlot& slot : m_Slots) {
        if (Holds(slot, key)) count += slot.GetItem()->CurrentStackSize();
    }
    return count;
}

} // namespace framework
