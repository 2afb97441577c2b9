#pragma once

#include <map>

#include "foundation/assets/assets_loader.h"
#include "prelude.h"

namespace engine {
class Sprite;
}

namespace foundation {
class SceneRoutinesRunner;
}

namespace meta {

class StoreItemsDespawner;
class StoreItemsFactory;
class UIStoreItem;
struct StoreConfig;

/// Holds the icon and the template that each item loaded, until a while after the item has gone back to its pool.
class StoreItemsAssetsLoader final : public Object, public IInitializable, public IDisposable {
public:
    StoreItemsAssetsLoader(foundation::SceneRoutinesRunner& routinesRunner, StoreItemsFactory& factory,
                           StoreItemsDespawner& despawner, const StoreConfig& config)
        : _routinesRunner(routinesRunner),
          _storeItemsFactory(factory),
          _storeItemsDespawner(despawner),
          _config(config) {}

    void Initialize() override;
    void Dispose() override;

    /// The result is recorded for the item, in place of the one recorded before, and then handed on; an item that has
    /// moved on to another skin gives it back through UnloadAsset.
    void LoadIcon(UIStoreItem& item, const AssetRef<Sprite>& reference,
                  Callback<AssetRef<Sprite>, Ref<Sprite>> onLoaded);
    void LoadSkin(UIStoreItem& item, const AssetRef<GameObject>& reference,
                  Callback<AssetRef<GameObject>, Ref<GameObject>> onLoaded);
    /// None when no template has been recorded for the item.
    const AssetRef<GameObject>* GetLoadedSkinReference(const UIStoreItem& item) const;
    /// A pending unload of the item is kept, unless `force` replaces it.
    void UnloadAllAssetsWithDelay(const UIStoreItem& item, float delay, bool force);
    void UnloadItemAssets(const UIStoreItem& item);

    template <class T>
    static void LoadAssetAsync(const AssetRef<T>& reference, std::type_identity_t<Callback<Ref<T>>> onLoaded) {
        foundation::AssetsLoader::LoadAssetAsync(reference, std::move(onLoaded));
    }
    template <class T>
    static void UnloadAsset(const Ref<T>& asset) {
        foundation::AssetsLoader::UnloadAsset(asset);
    }
    /// Gives back an asset that was loaded for the item, and forgets it when it is the one recorded, so that it is
    /// given back once only.
    void UnloadAsset(const UIStoreItem& item, const Ref<Sprite>& icon);
    void UnloadAsset(const UIStoreItem& item, const Ref<GameObject>& skin);

private:
    struct ItemAssets {
        Ref<Sprite> Icon;
        Ref<GameObject> Skin;
        AssetRef<GameObject> SkinReference;
    };

    void OnItemSpawned(UIStoreItem& item);
    void OnItemDespawned(UIStoreItem& item);
    Routine UnloadRoutine(const UIStoreItem* item, float delay);

    foundation::SceneRoutinesRunner& _routinesRunner;
    StoreItemsFactory& _storeItemsFactory;
    StoreItemsDespawner& _storeItemsDespawner;
    const StoreConfig& _config;
    /// The keys are only compared.
    std::map<const UIStoreItem*, ItemAssets> _loadedAssets;
    std::map<const UIStoreItem*, RoutineHandle> _unloadRoutines;
};

} // namespace meta
