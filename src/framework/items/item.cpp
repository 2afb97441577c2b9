/*
 * Builds items from their definitions and passes on changes of their properties and stack size. An
 * item does not hold its definition but looks it up in ItemDatabase by id each time.
 */
#include "framework/items/item.h"

#include "framework/items/item_database.h"

namespace framework {

std::shared_ptr<Item> Item::Create(std::string_view name, int count) {
    if (!ItemDatabase::AssetExists()) {
        Log::Warning("Can't create item with name '{}'. It doesn't exist in the database!", name);
        return nullptr;
    }
    const ItemInfo* info = ItemDatabase::GetItemByName(name);
    return info ? std::make_shared<Item>(*info, count) : nullptr;
}

// The count is clamped: for a stack size of 30, a count of 0 becomes 1 and 50 becomes 30.
Item::Item(const ItemInfo& info, int count, std::span<const ItemProperty> customProperties)
    : m_Id(info.Id()),
      m_Name(info.Name()),
      m_CurrentStackSize(Math::Clamp(count, 1, info.StackSize())),
      m_Properties(customProperties.begin(), customProperties.end()) {
    if (m_Properties.empty())
        m_Properties = std::vector<ItemProperty>(info.Properties().begin(), info.Properties().end());
    for (const ItemProperty& property : m_Properties)
        property.Changed().AddListener(this, [this](const ItemProperty& changed) { PropertyChanged.Send(changed); });
}

const ItemInfo* Item::Info() const { return ItemDatabase::GetItemById(m_Id); }

void Item::SetCurrentStackSize(int size) {
    // The size is not clamped here, so callers must keep it in range. Setting the present size
    // again sends nothing.
    if (std::exchange(m_CurrentStackSize, size) != size) StackChanged.Send();
}

Ref<ItemProperty> Item::GetProperty(std::string_view name) {
    for (ItemProperty& property : m_Properties) {
        // This points into m_Properties, so that vector must not be resized after construction.
        if (property.Name() == name) return {&property, GetLifetime()};
    }
    return nullptr;
}

std::string Item::ToString() const { return fmt::format("Item Name: {} | Stack Size: {}", m_Name, m_CurrentStackSize); }

} // namespace framework
