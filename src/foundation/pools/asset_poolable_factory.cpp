/*
 * Spawns pooled instances from a template at hand, or from an asset reference that is loaded
 * first. Both ways go through InstantiateTemplate, which injects only when the pool had no
 * despawned instance to reuse. The asset way then settles the load, runs the caller's callback and
 * raises Spawned last.
 */
#include "foundation/pools/asset_poolable_factory.h"

#include "foundation/assets/assets_loader.h"
#include "foundation/pools/asset_pooled_item.h"
#include "foundation/pools/pool_extensions.h"

namespace foundation {

void AssetPoolableFactory::InstantiateFromAssets(const AssetRef<GameObject>& reference, Vector3 position,
                                                 Quaternion rotation, Callback<GameObject&> onSpawned) {
    const auto spawn = [this, position, rotation, onSpawned](Ref<GameObject> original) {
        GameObject& instance = InstantiateTemplate(original, position, rotation);
        // Comes before the orphan check, so the load is settled even when the instance goes
        // straight back.
        MarkAsPooledItem(*original, instance);
        // Whoever asked is gone, and their level with them: nobody would ever give the instance back.
        if (onSpawned.IsOrphaned()) return Pools::Despawn(instance);
        onSpawned(instance);
        Spawned(instance);
    };
    AssetsLoader::LoadAssetAsync(reference, {this, spawn});
}

GameObject& AssetPoolableFactory::InstantiateTemplate(Ref<GameObject> original, Vector3 position, Quaternion rotation,
                                                      const Callback<GameObject&>& onSpawned) {
    if (!original) throw std::invalid_argument("AssetPoolableFactory was asked to create an instance of no template");
    // Must be asked before Spawn, which may take the last despawned instance.
    const bool isReused = PoolExtensions::HasDespawnedByTemplate(*original);
    GameObject& instance = *Pools::Spawn(*original, {position, rotation});
    if (!isReused) _diContainer.Inject(instance);
    instance.GetTransform().SetAsLastSibling();
    instance.SetActive(true);
    onSpawned(instance);
    return instance;
}

void AssetPoolableFactory::MarkAsPooledItem(GameObject& original, GameObject& instance) {
    // Two loads that end in the same reused instance thus leave one held, not two.
    if (instance.GetComponent<AssetPooledItem>()) {
        AssetsLoader::UnloadAsset(original);
    } else {
        instance.AddComponent<AssetPooledItem>().Hold(original);
    }
}

} // namespace foundation
