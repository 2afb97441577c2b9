/*
 * Puts the loot into the world as the prop breaks, then leaves the breaking itself to the base
 * class.
 */
#include "framework/world/loot_container.h"

#include "framework/extensions/item_selection.h"
#include "framework/items/item_info.h"

namespace framework {

ENGINE_REGISTER(LootContainer)

void LootContainer::DestroyObject(const DamageInfo& damage) {
    // The offset is in the prop's own space, so it turns with the prop.
    const Vector3 position = GetTransform().TransformPoint(m_LootSpawnOffset);
    // Kept outside the loop so that one pick can be excluded from the next; -1 is no index in the
    // list.
    int last = -1;
    for (int count = 0; count < m_LootSpawnAmount; ++count) {
        // Each pass gives Select a fresh copy, so the authored list stays as it is.
        std::vector<ItemGenerator> choices = m_PossibleLoot;
        const ItemGenerator* generator = ItemSelection::Select(choices, last, ItemSelection::Method::RandomExcludeLast);
        const ItemInfo* loot = generator ? generator->Resolve() : nullptr;
        // A pass without a generator, an item or a pickup leaves nothing, so fewer pickups than
        // m_LootSpawnAmount can appear.
        if (loot && loot->Pickup()) Instantiate(*loot->Pickup(), {position, Math::Identity});
    }
    // Comes last, because it destroys this object.
    DestructibleObject::DestroyObject(damage);
}

} // namespace framework
