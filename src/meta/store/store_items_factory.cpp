/*
 * Moves store items out of and back into their pool, and raises an event after each move. Spawned
 * comes after Setup, so its listeners read the new skin data.
 */
#include "meta/store/store_items_factory.h"

#include "engine/scene/pools.h"
#include "foundation/pools/pool_extensions.h"
#include "meta/store/ui_store_item.h"
#include "meta/store/ui_store_tab_view.h"

namespace meta {

UIStoreItem& StoreItemsFactory::SpawnSkinItem(const UIStoreTabView& tab, const SkinData& data, Transform& parent) {
    const UIStoreItem& original = tab.StoreItemTemplate();
    // Asked before the spawn, which may take the last pooled item. Only a newly made item is
    // injected; a reused one was injected when it was made.
    const bool isReused = foundation::PoolExtensions::HasDespawnedByTemplate(&original);
    UIStoreItem& item = *Pools::Spawn(original, parent);
    if (!isReused) _container.Inject(item.GetObject());
    item.GetTransform().SetAsLastSibling();
    item.Setup(data);
    Spawned(item);
    return item;
}

void StoreItemsDespawner::DespawnSkinItem(UIStoreItem& item) {
    Pools::Despawn(item.GetObject());
    Despawned(item);
}

} // namespace meta
