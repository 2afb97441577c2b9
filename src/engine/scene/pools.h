#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

/// For components that want to know when their instance leaves its pool (after it is enabled) and returns (before it
/// is disabled).
class IPoolable {
public:
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;

protected:
    ~IPoolable() = default;
};

/// The instances of one template. New ones are plain copies: injecting them is the caller's business.
class Pool final : public Object {
public:
    struct Settings {
        /// The most instances there may be; 0 is unlimited.
        int capacity = 0;
        /// At capacity, take the oldest spawned instance instead of giving none.
        bool recyclesOldest = false;
        bool numbersNames = false;
    };

    explicit Pool(GameObject& original) : _template(original) {}

    Ref<GameObject> GetTemplate() const { return _template; }
    void Configure(const Settings& settings) { _settings = settings; }
    /// Makes returned instances until the pool has that many in all.
    void Preload(int count);

    /// Empty only at capacity.
    Ref<GameObject> Spawn(const Placement& placement = {});
    /// Ignores an instance that is not out of this pool.
    void Despawn(GameObject& instance);
    /// Destroys the returned instances.
    void Clean();

    int SpawnedCount();
    int DespawnedCount();

private:
    GameObject& MakeInstance(const Placement& placement);
    void Reuse(GameObject& instance, const Placement& placement);
    Transform& Shelf();

    Ref<GameObject> _template;
    Settings _settings;
    /// The oldest first.
    std::vector<Ref<GameObject>> _spawned;
    std::vector<Ref<GameObject>> _despawned;
    Ref<Transform> _shelf;
    int _madeCount = 0;
};

namespace Pools {

/// Made on first use.
Pool& For(const GameObject& original);
Ref<Pool> FindByTemplate(const GameObject& original);
Ref<Pool> FindByInstance(const GameObject& instance);

template <class T>
Ref<T> Spawn(const T& original, const Placement& placement = {}) {
    const Ref<GameObject> instance = For(ObjectOf(original)).Spawn(placement);
    return instance ? PartOf<T>(*instance) : nullptr;
}

/// Giving back twice does nothing; an object that came from no pool is destroyed.
void Despawn(GameObject& instance);

/// How many instances have gone out again after being given back, since the process began.
int64_t ReuseCount();

/// For the frame loop: ends the pools whose template has been unloaded.
void DropOrphans();

} // namespace Pools
} // namespace engine
