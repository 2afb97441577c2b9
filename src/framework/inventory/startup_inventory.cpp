/*
 * Stocks an entity's containers, found by name, with the items and counts that their generators
 * give; without an Inventory beside it, it does nothing.
 */
#include "framework/inventory/startup_inventory.h"

#include "framework/inventory/inventory.h"

namespace framework {

ENGINE_REGISTER(StartupInventory)

void StartupInventory::OnEntityStart() {
    Inventory* inventory = GetComponent<Inventory>();
    if (!inventory) return;
    for (const auto& [name, generators] : m_ItemContainersStartupItems) {
        ItemContainer* container = inventory->GetContainerWithName(name);
        // A name that no container bears is skipped, so the others are still filled.
        if (!container) continue;
        for (const ItemGenerator& generator : generators) {
            const ItemInfo* info = generator.Resolve();
            container->AddItem(info, generator.GetRandomCount());
        }
    }
}

} // namespace framework
