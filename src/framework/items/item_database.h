#pragma once

#include <map>
#include <span>

#include "framework/items/item_info.h"
#include "framework/scenes/asset_singleton.h"

namespace framework {

/// Every kind of item. The queries go to the one config of this type, and find nothing without it.
class ItemDatabase final : public AssetSingleton<ItemDatabase> {
public:
    static bool AssetExists() { return Instance(); }

    // Of two definitions with one name or id, the first is found.
    static const ItemInfo* GetItemById(int id);
    static const ItemInfo* GetItemByName(std::string_view name);
    static bool TryGetItemById(int id, const ItemInfo*& info) { return (info = GetItemById(id)); }
    static bool TryGetItemByName(std::string_view name, const ItemInfo*& info) { return (info = GetItemByName(name)); }
    /// The index is clamped.
    static const ItemInfo* GetItemAtIndex(int index);
    static int IndexOfItem(int id);
    static int GetItemCount() { return static_cast<int>(Items().size()); }
    static std::vector<std::string> GetItemNames();
    /// Each as "Category/Name".
    static std::vector<std::string> GetItemNamesFull();

    static std::span<const ItemCategory> Categories();
    static std::vector<std::string> GetCategoryNames();
    static const ItemCategory* GetCategoryByName(std::string_view name);
    static const ItemCategory* GetRandomCategory();
    static const ItemInfo* GetRandomItemFromCategory(std::string_view categoryName);

    static std::span<const ItemPropertyDefinition> GetProperties();
    /// One empty name when there is no database.
    static std::vector<std::string> GetPropertyNames();
    static const ItemPropertyDefinition* GetPropertyByName(std::string_view name);
    static const ItemPropertyDefinition* GetPropertyAtIndex(int index);

    /// Builds the indexes and then replaces missing and repeated ids, which are thus not indexed until the next call.
    void OnLoaded() override;

private:
    static std::span<ItemInfo* const> Items();
    static const ItemDatabase* InstanceOrError();

    void BuildIndexes();
    void RefreshItemIds();

    std::vector<ItemCategory> m_Categories;
    std::vector<ItemPropertyDefinition> m_ItemProperties;

    std::vector<ItemInfo*> m_Items;
    std::map<int, const ItemInfo*> m_ItemsById;
    std::map<std::string_view, const ItemInfo*> m_ItemsByName;

    ENGINE_ASSET(ItemDatabase, (), (m_Categories, m_ItemProperties))
};

} // namespace framework
