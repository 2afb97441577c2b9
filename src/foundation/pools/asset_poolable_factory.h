#pragma once

#include "prelude.h"

namespace foundation {

/// Takes instances from their pools, and injects those that are new.
class AssetPoolableFactory final : public Object {
public:
    /// Only for instances of InstantiateFromAssets, after their own callback.
    Event<GameObject&> Spawned;

    explicit AssetPoolableFactory(Container& diContainer) : _diContainer(diContainer) {}

    /// The instance arrives in a later frame, and goes back to its pool when the level unloads.
    void InstantiateFromAssets(const AssetRef<GameObject>& reference, Vector3 position, Quaternion rotation,
                               Callback<GameObject&> onSpawned = {});
    /// Spawns inside the call; throws for an empty template.
    GameObject& InstantiateTemplate(Ref<GameObject> original, Vector3 position, Quaternion rotation,
                                    const Callback<GameObject&>& onSpawned = {});

    /// Settles one load of the template: a new instance keeps it for life, a reused one has one already.
    static void MarkAsPooledItem(GameObject& original, GameObject& instance);

private:
    Container& _diContainer;
};

} // namespace foundation
