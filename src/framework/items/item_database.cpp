/*
 * Answers queries about item kinds, categories and properties from one loaded asset. OnLoaded
 * flattens the categories into m_Items and two maps and then settles the ids. Lookups by id or
 * name log an error when there is no asset, while queries over the lists see empty spans and log
 * nothing. The list and the maps point into m_Categories, so a change to its vectors calls for a
 * new BuildIndexes.
 */
#include "framework/items/item_database.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/extensions/extensions.h"
#include "framework/extensions/id_generator.h"

namespace framework {
namespace {

constexpr int MAX_ID_TRIES = 49;

template <class Index, class Key>
const ItemInfo* Lookup(const Index& index, Key key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

// The search applies nameOf to the elements and compares the result with the name; the first match
// wins. The pointer returned leads into the storage behind the span, not to a copy.
template <class T, class Name>
const T* FindByName(std::span<const T> list, std::string_view name, Name nameOf) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Name>
std::vector<std::string> NamesOf(const List& list, Name nameOf) {
    std::vector<std::string> names;
    for (const auto& each : list) names.push_back(std::invoke(nameOf, each));
    return names;
}

// Gives nothing when every draw hits a taken id. It searches the items themselves and not
// m_ItemsById, so ids handed out earlier in the same refresh count as taken.
std::optional<int> DrawFreeId(std::span<ItemInfo* const> items) {
    for (int attempt = 0; attempt < MAX_ID_TRIES; ++attempt) {
        const int id = IdGenerator::GenerateIntegerId();
        if (std::ranges::find(items, id, &ItemInfo::Id) == items.end()) return id;
    }
    return std::nullopt;
}

} // namespace

ENGINE_REGISTER(ItemDatabase)

const ItemInfo* ItemDatabase::GetItemById(int id) {
    const ItemDatabase* database = InstanceOrError();
    return database ? Lookup(database->m_ItemsById, id) : nullptr;
}

const ItemInfo* ItemDatabase::GetItemByName(std::string_view name) {
    const ItemDatabase* database = InstanceOrError();
    return database ? Lookup(database->m_ItemsByName, name) : nullptr;
}

const ItemInfo* ItemDatabase::GetItemAtIndex(int index) {
    // The empty check comes first because the upper bound would otherwise be -1. With 10 items,
    // index -3 gives the first and 99 the last.
    return Items().empty() ? nullptr : Items()[Math::Clamp(index, 0, GetItemCount() - 1)];
}

int ItemDatabase::IndexOfItem(int id) {
    const auto items = Items();
    const auto found = std::ranges::find(items, id, &ItemInfo::Id);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::vector<std::string> ItemDatabase::GetItemNames() { return NamesOf(Items(), &ItemInfo::Name); }

std::vector<std::string> ItemDatabase::GetItemNamesFull() {
    return NamesOf(Items(), [](const ItemInfo* item) { return item->Category() + "/" + item->Name(); });
}

std::span<const ItemCategory> ItemDatabase::Categories() {
    if (const ItemDatabase* database = Instance()) return database->m_Categories;
    return {};
}

std::vector<std::string> ItemDatabase::GetCategoryNames() { return NamesOf(Categories(), &ItemCategory::Name); }

const ItemCategory* ItemDatabase::GetCategoryByName(std::string_view name) {
    return FindByName(Categories(), name, &ItemCategory::Name);
}

const ItemCategory* ItemDatabase::GetRandomCategory() {
    const auto categories = Categories();
    return categories.empty() ? nullptr : &Random::Pick(categories);
}

const ItemInfo* ItemDatabase::GetRandomItemFromCategory(std::string_view categoryName) {
    const ItemCategory* category = GetCategoryByName(categoryName);
    // An unknown category and an empty one both give null, so Pick is not asked to choose from
    // nothing.
    return category && !category->Items().empty() ? &Random::Pick(category->Items()) : nullptr;
}

std::span<const ItemPropertyDefinition> ItemDatabase::GetProperties() {
    if (const ItemDatabase* database = Instance()) return database->m_ItemProperties;
    return {};
}

std::vector<std::string> ItemDatabase::GetPropertyNames() {
    return AssetExists() ? NamesOf(GetProperties(), &ItemPropertyDefinition::Name) : std::vector<std::string>(1);
}

const ItemPropertyDefinition* ItemDatabase::GetPropertyByName(std::string_view name) {
    return FindByName(GetProperties(), name, &ItemPropertyDefinition::Name);
}

const ItemPropertyDefinition* ItemDatabase::GetPropertyAtIndex(int index) {
    // An index out of range gives null here, whereas GetItemAtIndex clamps it.
    return Extensions::IndexIsValid(GetProperties(), index) ? &GetProperties()[index] : nullptr;
}

void ItemDatabase::OnLoaded() {
    BuildIndexes();
    RefreshItemIds();
}

std::span<ItemInfo* const> ItemDatabase::Items() {
    if (const ItemDatabase* database = Instance()) return database->m_Items;
    return {};
}

const ItemDatabase* ItemDatabase::InstanceOrError() {
    const ItemDatabase* database = Instance();
    if (!database) Log::Error("No item database asset found in the Resources folder!");
    return database;
}

void ItemDatabase::BuildIndexes() {
    // Clearing matters when this runs again: emplace leaves an existing entry alone, so old
    // pointers would stay in the maps.
    m_Items.clear();
    m_ItemsById.clear();
    m_ItemsByName.clear();
    for (ItemCategory& category : m_Categories) {
        for (ItemInfo& item : category.m_Items) {
            // No authoring tool validates the asset here, which would keep each category name in step; this does.
            item.m_Category = category.m_Name;
            m_Items.push_back(&item);
            m_ItemsById.emplace(item.m_Id, &item);
            // The key is a view of the item's own m_Name, so that string must neither change nor
            // move while the map is in use.
            m_ItemsByName.emplace(item.m_Name, &item);
        }
    }
}

void ItemDatabase::RefreshItemIds() {
    for (ItemInfo* item : m_Items) {
        // An item keeps its id if that is not 0 and no earlier item has it. Of the ids 5, 5 and 0,
        // the first stays and the other two are replaced.
        if (item->m_Id != 0 && *std::ranges::find(m_Items, item->m_Id, &ItemInfo::Id) == item) continue;
        const std::optional<int> id = DrawFreeId(m_Items);
        // Running out of draws ends the whole pass, so this item and those after it keep the ids
        // they had.
        if (!id) return Log::Error("Couldn't generate an unique id for item: {}", item->m_Name);
        item->m_Id = *id;
    }
}

} // namespace framework
