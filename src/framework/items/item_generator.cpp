/*
 * Carries out a generator's rule by asking ItemDatabase for a definition and drawing a count.
 */
#include "framework/items/item_generator.h"

#include "engine/core/random.h"
#include "framework/items/item_database.h"

namespace framework {

const ItemInfo* ItemGenerator::Resolve() const {
    if (GenerateMethod == Method::Specific) return ItemDatabase::GetItemByName(Name);
    if (GenerateMethod == Method::RandomFromCategory) return ItemDatabase::GetRandomItemFromCategory(Category);
    // The category is drawn first and then an item from it; a category without items gives null,
    // with no second draw.
    const ItemCategory* category = ItemDatabase::GetRandomCategory();
    return category ? ItemDatabase::GetRandomItemFromCategory(category->Name()) : nullptr;
}

// An integer draw leaves out the upper end, hence the + 1: a range of 2 to 4 can give 2, 3 or 4.
int ItemGenerator::GetRandomCount() const { return Math::Clamp(Random::Range(CountRange.x, CountRange.y + 1), 1, 100); }

} // namespace framework
