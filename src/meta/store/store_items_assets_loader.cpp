#include "meta/store/store_items_assets_loader.h"

#include "engine/ui/graphics/sprite.h"
#include "foundation/assets/assets_loader.h"
#include "foundation/routines/routines_runner.h"
#include "meta/skins/skin.h"
#include "meta/store/store_config.h"
#include "meta/store/store_items_factory.h"
#include "meta/store/ui_store_item.h"

namespace meta {

void StoreItemsAssetsLoader::ItemAssets::Release() {
    skin = nullptr;
    foundation::AssetsLoader::UnloadAsset(icon);
    foundation::AssetsLoader::UnloadAsset(model);
}

void StoreItemsAssetsLoader::Initialize() {
    _storeItemsFactory.Spawned.Add(this, &StoreItemsAssetsLoader::OnItemSpawned);
    _storeItemsDespawner.Despawned.Add(this, &StoreItemsAssetsLoader::OnItemDespawned);
}

void StoreItemsAssetsLoader::Dispose() {
    for (auto& [item, assets] : _loadedAssets) assets.Release();
}

template <class T>
void StoreItemsAssetsLoader::Load(const UIStoreItem& item, const AssetRef<T>& reference, Ref<T> ItemAssets::* slot,
                                  Callback<Ref<T>> onLoaded) {
    const ItemAssets& held = AssetsOf(item);
    if (held.*slot) return onLoaded(held.*slot);
    const auto record = [this, key = &item, skin = held.skin, slot, onLoaded](Ref<T> asset) {
        ItemAssets& assets = _loadedAssets[key];
        if (assets.skin != skin) return foundation::AssetsLoader::UnloadAsset(asset);
        foundation::AssetsLoader::UnloadAsset(assets.*slot);
        assets.*slot = asset;
        onLoaded(asset);
    };
    foundation::AssetsLoader::LoadAssetAsync(reference, {this, record});
}

void StoreItemsAssetsLoader::LoadIcon(UIStoreItem& item, Callback<Ref<Sprite>> onLoaded) {
    if (const auto skin = AssetsOf(item).skin) Load(item, skin->Icon(), &ItemAssets::icon, std::move(onLoaded));
}

void StoreItemsAssetsLoader::LoadSkin(UIStoreItem& item) {
    if (const auto skin = AssetsOf(item).skin) Load(item, skin->SkinRef(), &ItemAssets::model, {});
}

StoreItemsAssetsLoader::ItemAssets& StoreItemsAssetsLoader::AssetsOf(const UIStoreItem& item) {
    ItemAssets& assets = _loadedAssets[&item];
    const Ref<LoadableSkin> skin = item.GetSkinData().Skin.As<LoadableSkin>();
    if (assets.skin != skin) assets.Release();
    assets.skin = skin;
    return assets;
}

void StoreItemsAssetsLoader::OnItemDespawned(UIStoreItem& item) {
    RoutineHandle& routine = AssetsOf(item).unloadRoutine;
    if (!routine) routine = _routinesRunner.StartRoutine(UnloadRoutine(&item));
}

Routine StoreItemsAssetsLoader::UnloadRoutine(const UIStoreItem* item) {
    co_await Seconds(_config._unloadSkinsDelay);
    _loadedAssets[item].Release();
}

} // namespace meta
