/*
 * Keeps a slot listening to the item it holds, so that a change to the item reaches whoever
 * listens to the slot. SetItem moves the listeners from the old item to the new one.
 */
#include "framework/inventory/item_slot.h"

#include "framework/items/item_info.h"

namespace framework {

void ItemSlot::SetItem(std::shared_ptr<Item> item) {
    if (item == m_Item) return;
    const std::shared_ptr<Item> previous = std::exchange(m_Item, std::move(item));
    if (previous) {
        // The old item is shared and may live on elsewhere; without this, its later changes would
        // still be announced as this slot's.
        previous->PropertyChanged.RemoveListeners(this);
        previous->StackChanged.RemoveListeners(this);
    }
    if (m_Item) {
        m_Item->PropertyChanged.AddListener(this, &ItemSlot::OnPropertyChanged);
        m_Item->StackChanged.AddListener(this, &ItemSlot::OnStackChanged);
    }
    Changed.Send(*this, SlotChangeType::ItemChanged);
}

int ItemSlot::AddToStack(int amount) {
    const ItemInfo* info = m_Item ? m_Item->Info() : nullptr;
    if (!info || !info->Stacks()) return 0;
    // With 8 in a stack of at most 10, adding 5 gives Min(5, 2) = 2, and the caller keeps the
    // other 3.
    const int added = Math::Min(amount, info->StackSize() - m_Item->CurrentStackSize());
    m_Item->SetCurrentStackSize(m_Item->CurrentStackSize() + added);
    return added;
}

int ItemSlot::RemoveFromStack(int amount) {
    // Removing nothing or less removes nothing, rather than leaving an empty stack or growing it.
    if (!m_Item || amount <= 0) return 0;
    const int size = m_Item->CurrentStackSize();
    if (amount >= size) {
        SetItem(nullptr);
        return size;
    }
    m_Item->SetCurrentStackSize(size - amount);
    OnStackChanged();
    return amount;
}

} // namespace framework
