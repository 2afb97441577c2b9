#pragma once

#include <vector>

#include "engine/ui/graphics/sprite.h"
#include "framework/items/item_property.h"

namespace framework {

/// The definition of one kind of item.
class ItemInfo {
public:
    const std::string& Name() const { return m_Name; }
    int Id() const { return m_Id; }
    const std::string& Category() const { return m_Category; }
    Ref<Sprite> Icon() const { return m_Icon; }
    const std::string& Description() const { return m_Description; }
    /// What stands for the item in the world.
    Ref<GameObject> Pickup() const { return m_Pickup; }
    int StackSize() const { return m_StackSize; }
    bool Stacks() const { return m_StackSize > 1; }
    const std::vector<ItemPropertyInfo>& Properties() const { return m_Properties; }

private:
    friend class ItemDatabase;

    std::string m_Name;
    /// 0 is none: it stands for bare hands.
    int m_Id = 0;
    std::string m_Category;
    Ref<Sprite> m_Icon;
    std::string m_Description;
    Template<> m_Pickup;
    int m_StackSize = 1;
    std::vector<ItemPropertyInfo> m_Properties;

    ENGINE_RECORD(ItemInfo, (m_Name, m_Id, m_Icon, m_Description, m_Pickup, m_StackSize, m_Properties))
};

/// A named group of definitions.
class ItemCategory {
public:
    const std::string& Name() const { return m_Name; }
    const std::vector<ItemInfo>& Items() const { return m_Items; }

private:
    friend class ItemDatabase;

    std::string m_Name;
    std::vector<ItemInfo> m_Items;

    ENGINE_RECORD(ItemCategory, (m_Name, m_Items))
};

} // namespace framework
