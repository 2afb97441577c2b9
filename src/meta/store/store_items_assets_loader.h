#pragma once

#include <map>

#include "prelude.h"

namespace engine {
class Sprite;
}

namespace foundation {
class SceneRoutinesRunner;
}

namespace meta {

class LoadableSkin;
class StoreItemsDespawner;
class StoreItemsFactory;
class UIStoreItem;
struct StoreConfig;

/// Holds the icon and the template of each item's skin, until a while after the item has gone back to its pool.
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

    /// Answers at once for an icon that is held already, and never once the item has moved on to another skin.
    void LoadIcon(UIStoreItem& item, Callback<Ref<Sprite>> onLoaded);
    void LoadSkin(UIStoreItem& item);

private:
    struct ItemAssets {
        Ref<LoadableSkin> skin;
        Ref<Sprite> icon;
        Ref<GameObject> model;
        RoutineHandle unloadRoutine;

        void Release();
    };

    /// For the skin that the item shows now.
    ItemAssets& AssetsOf(const UIStoreItem& item);
    template <class T>
    void Load(const UIStoreItem& item, const AssetRef<T>& reference, Ref<T> ItemAssets::* slot,
              Callback<Ref<T>> onLoaded);
    void OnItemSpawned(UIStoreItem& item) { AssetsOf(item).unloadRoutine.Stop(); }
    void OnItemDespawned(UIStoreItem& item);
    Routine UnloadRoutine(const UIStoreItem* item);

    foundation::SceneRoutinesRunner& _routinesRunner;
    StoreItemsFactory& _storeItemsFactory;
    StoreItemsDespawner& _storeItemsDespawner;
    const StoreConfig& _config;
    /// The keys are only compared.
    std::map<const UIStoreItem*, ItemAssets> _loadedAssets;
};

} // namespace meta
