/*
 * Loads icons and templates for store items and gives them back when the items no longer need
 * them. Each item has at most one record of assets and one unload routine, both keyed by its
 * address. A despawn starts a delayed unload; a spawn cancels it, and drops the record at once if
 * the item now shows a different gun. An item reused for the same gun thus keeps what it had
 * loaded.
 */
#include "meta/store/store_items_assets_loader.h"

#include "engine/ui/graphics/sprite.h"
#include "foundation/routines/routines_runner.h"
#include "meta/skins/weapon_skin.h"
#include "meta/store/store_config.h"
#include "meta/store/store_items_factory.h"
#include "meta/store/ui_store_item.h"

namespace meta {

void StoreItemsAssetsLoader::Initialize() {
    _storeItemsFactory.Spawned.Add(this, &StoreItemsAssetsLoader::OnItemSpawned);
    _storeItemsDespawner.Despawned.Add(this, &StoreItemsAssetsLoader::OnItemDespawned);
}

void StoreItemsAssetsLoader::Dispose() {
    _storeItemsFactory.Spawned.Remove(this, &StoreItemsAssetsLoader::OnItemSpawned);
    _storeItemsDespawner.Despawned.Remove(this, &StoreItemsAssetsLoader::OnItemDespawned);
    // The routines go first, since each would call back into this loader after its delay.
    for (auto& [item, routine] : _unloadRoutines) routine.Stop();
    _unloadRoutines.clear();
    while (!_loadedAssets.empty()) UnloadItemAssets(*_loadedAssets.begin()->first);
}

void StoreItemsAssetsLoader::LoadIcon(UIStoreItem& item, const AssetRef<Sprite>& reference,
                                      Callback<AssetRef<Sprite>, Ref<Sprite>> onLoaded) {
    LoadAssetAsync(reference, {this, [this, key = &item, reference, onLoaded](Ref<Sprite> icon) {
                                   // The record is created by whichever arrives first, the icon or
                                   // the template. The asset it held has to be given back before
                                   // the assignment, because afterwards nothing here would
                                   // remember it.
                                   ItemAssets& assets = _loadedAssets[key];
                                   UnloadAsset(assets.Icon);
                                   assets.Icon = icon;
                                   onLoaded(reference, icon);
                               }});
}

void StoreItemsAssetsLoader::LoadSkin(UIStoreItem& item, const AssetRef<GameObject>& reference,
                                      Callback<AssetRef<GameObject>, Ref<GameObject>> onLoaded) {
    LoadAssetAsync(reference, {this, [this, key = &item, reference, onLoaded](Ref<GameObject> skin) {
                                   ItemAssets& assets = _loadedAssets[key];
                                   UnloadAsset(assets.Skin);
                                   assets.Skin = skin;
                                   // Kept beside the template so that a later spawn can tell
                                   // whether the item's gun has changed.
                                   assets.SkinReference = reference;
                                   onLoaded(reference, skin);
                               }});
}

const AssetRef<GameObject>* StoreItemsAssetsLoader::GetLoadedSkinReference(const UIStoreItem& item) const {
    const auto found = _loadedAssets.find(&item);
    // A record made by an icon alone has an empty reference, which counts as none. The pointer
    // leads into the record, so it must not be used after the item's assets are unloaded.
    return found != _loadedAssets.end() && found->second.SkinReference ? &found->second.SkinReference : nullptr;
}

void StoreItemsAssetsLoader::UnloadAsset(const UIStoreItem& item, const Ref<Sprite>& icon) {
    // When a late icon is returned after a newer one was recorded, the two differ: the late one is
    // given back and the newer stays on record.
    if (const auto found = _loadedAssets.find(&item); found != _loadedAssets.end() && found->second.Icon == icon) {
        found->second.Icon = nullptr;
    }
    UnloadAsset(icon);
}

void StoreItemsAssetsLoader::UnloadAsset(const UIStoreItem& item, const Ref<GameObject>& skin) {
    if (const auto found = _loadedAssets.find(&item); found != _loadedAssets.end() && found->second.Skin == skin) {
        found->second.Skin = nullptr;
        found->second.SkinReference = {};
    }
    UnloadAsset(skin);
}

void StoreItemsAssetsLoader::OnItemSpawned(UIStoreItem& item) {
    // Left running, the routine would take the assets from an item that is on show again. Erasing
    // the handle also lets the next despawn start a fresh countdown.
    if (const auto pending = _unloadRoutines.find(&item); pending != _unloadRoutines.end()) {
        pending->second.Stop();
        _unloadRoutines.erase(pending);
    }
    const Ref<WeaponSkin> weapon = item.GetSkinData().Skin.As<WeaponSkin>();
    const AssetRef<GameObject>* loaded = GetLoadedSkinReference(item);
    // A pooled item that was taken for another gun.
    if (weapon && (!loaded || *loaded != weapon->SkinRef())) UnloadItemAssets(item);
}

void StoreItemsAssetsLoader::OnItemDespawned(UIStoreItem& item) {
    UnloadAllAssetsWithDelay(item, _config.UnloadSkinsDelay(), false);
}

void StoreItemsAssetsLoader::UnloadAllAssetsWithDelay(const UIStoreItem& item, float delay, bool force) {
    RoutineHandle& routine = _unloadRoutines[&item];
    // Without force, a second request doesn't extend the wait: the first countdown runs on with
    // its own delay.
    if (routine && !force) return;
    routine.Stop();
    routine = _routinesRunner.StartRoutine(UnloadRoutine(&item, delay));
}

Routine StoreItemsAssetsLoader::UnloadRoutine(const UIStoreItem* item, float delay) {
    co_await Seconds(delay);
    UnloadItemAssets(*item);
}

void StoreItemsAssetsLoader::UnloadItemAssets(const UIStoreItem& item) {
    const auto found = _loadedAssets.find(&item);
    if (found == _loadedAssets.end()) return;
    UnloadAsset(found->second.Icon);
    UnloadAsset(found->second.Skin);
    // Erasing the record makes a repeated call harmless, and it is what brings the loop in Dispose
    // to an end.
    _loadedAssets.erase(found);
}

} // namespace meta
