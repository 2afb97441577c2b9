#pragma once

#include <span>
#include <vector>

#include "framework/items/item_property.h"

namespace framework {

class ItemInfo;

/// A stack of one kind of item, with its own property values. Whoever holds it shares it.
class Item final : public Object {
public:
    Message<const ItemProperty&> PropertyChanged;
    Message<> StackChanged;

    /// None for a name that the database lacks.
    static std::shared_ptr<Item> Create(std::string_view name, int count = 1);

    /// Without custom properties it gets fresh ones from the definition.
    explicit Item(const ItemInfo& info, int count = 1, std::span<const ItemProperty> customProperties = {});

    int Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    /// None when the database does not know the id.
    const ItemInfo* Info() const;

    int CurrentStackSize() const { return m_CurrentStackSize; }
    void SetCurrentStackSize(int size);

    std::span<const ItemProperty> Properties() const { return m_Properties; }
    bool HasProperty(std::string_view name) { return GetProperty(name); }
    /// The first of that name; empty when there is none, and once the item is gone.
    Ref<ItemProperty> GetProperty(std::string_view name);
    bool TryGetProperty(std::string_view name, Ref<ItemProperty>& property) {
        property = GetProperty(name);
        return static_cast<bool>(property);
    }

    std::string ToString() const;

private:
    int m_Id;
    std::string m_Name;
    int m_CurrentStackSize;
    std::vector<ItemProperty> m_Properties;
};

} // namespace framework
