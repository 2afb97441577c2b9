#include "meta/store/store_items_factory.h"

#include "engine/scene/pools.h"
#include "meta/store/ui_store_item.h"
#include "meta/store/ui_store_tab_view.h"

namespace meta {

UIStoreItem& StoreItemsFactory::SpawnSkinItem(const UIStoreTabView& tab, const SkinData& data, Transform& parent) {
    UIStoreItem& item = *Pools::Spawn(tab.StoreItemTemplate(), parent);
    _container.Inject(item.GetObject());
    item.GetTransform().SetAsLastSibling();
    item.SetSelectedState(false);
    item.SetSkinData(data);
    Spawned(item);
    return item;
}

void StoreItemsDespawner::DespawnSkinItem(UIStoreItem& item) {
    Pools::Despawn(item.GetObject());
    Despawned(item);
}

} // namespace meta
