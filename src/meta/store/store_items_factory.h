#pragma once

#include "prelude.h"

namespace meta {

class UIStoreItem;
class UIStoreTabView;
struct SkinData;

/// Takes store items from their pool, and fills them.
class StoreItemsFactory final : public Object {
public:
    Event<UIStoreItem&> Spawned;

    explicit StoreItemsFactory(Container& container) : _container(container) {}

    UIStoreItem& SpawnSkinItem(const UIStoreTabView& tab, const SkinData& data, Transform& parent);

private:
    Container& _container;
};

/// Gives them back.
class StoreItemsDespawner final : public Object {
public:
    Event<UIStoreItem&> Despawned;

    void DespawnSkinItem(UIStoreItem& item);
};

} // namespace meta
