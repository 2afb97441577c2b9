#pragma once

#include "framework/items/item.h"

namespace framework {

enum class SlotChangeType { ItemChanged, StackChanged, PropertyChanged };

/// Holds at most one item, and announces every change of it.
class ItemSlot final : public Object {
public:
    Message<ItemSlot&, SlotChangeType> Changed;

    const std::shared_ptr<Item>& GetItem() const { return m_Item; }
    bool HasItem() const { return m_Item != nullptr; }
    void SetItem(std::shared_ptr<Item> item);

    // Both give the number that was really moved.
    int AddToStack(int amount);
    int RemoveFromStack(int amount);

private:
    void OnPropertyChanged() { Changed.Send(*this, SlotChangeType::PropertyChanged); }
    void OnStackChanged() { Changed.Send(*this, SlotChangeType::StackChanged); }

    std::shared_ptr<Item> m_Item;
};

} // namespace framework
