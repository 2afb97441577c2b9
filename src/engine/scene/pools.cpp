/*
 * Lends out copies of a template and takes them back for reuse. Spawn takes an instance from the
 * shelf or makes one, and Despawn switches it off and parks it under the shelf object; a
 * PooledInstance component on each leads from the instance back to its pool. Instances may be
 * destroyed from outside between calls, so the counts first drop the dead ones.
 */
#include "engine/scene/pools.h"

namespace engine {
namespace {

/// Marks an object as a pool's.
class PooledInstance final : public Component {
public:
    void Notify(void (IPoolable::*notice)()) {
        const auto& components = GetObject().Components();
        // By index, since a notice may add components and so move the vector's storage.
        for (size_t index = 0; index < components.size(); ++index) {
            if (auto* poolable = dynamic_cast<IPoolable*>(components[index].get())) {
                Guarded([=] { (poolable->*notice)(); });
            }
        }
    }

    Ref<Pool> pool;
    bool isOut = false;

    ENGINE_COMPONENT(PooledInstance, (Component), ())
};
ENGINE_REGISTER(PooledInstance)

int64_t reuseCount = 0;

struct PoolList {
    std::vector<std::unique_ptr<Pool>> pools;
};

int CountLiving(std::vector<Ref<GameObject>>& instances) {
    std::erase_if(instances, [](Ref<GameObject> each) { return !each || each->IsDestroyed(); });
    return static_cast<int>(instances.size());
}

} // namespace

void Pool::Preload(int count) {
    if (_settings.capacity > 0) count = std::min(count, _settings.capacity);
    for (int total = SpawnedCount() + DespawnedCount(); total < count; ++total) {
        GameObject& instance = MakeInstance(Shelf());
        // Switched off while still held, so that its release enables nothing.
        instance.SetActive(false);
        instance.Release();
        _despawned.emplace_back(instance);
    }
}

Ref<GameObject> Pool::Spawn(const Placement& placement) {
    // DespawnedCount has to be evaluated first, whatever the capacity: it drops dead instances, on
    // which the empty and back calls below rely.
    if (DespawnedCount() == 0 && _settings.capacity > 0 && SpawnedCount() >= _settings.capacity) {
        if (!_settings.recyclesOldest) return {};
        // With capacity 2 and A and B out, A goes to the shelf here and straight out again below,
        // which leaves the order B, A.
        Despawn(*_spawned.front());
    }
    const bool isNew = _despawned.empty();
    GameObject& instance = isNew ? MakeInstance(placement) : *_despawned.back();
    PooledInstance& mark = *instance.GetComponent<PooledInstance>();
    mark.isOut = true;
    // Listed before any callback of this spawn runs, since Despawn ignores what is not in this
    // list.
    _spawned.emplace_back(instance);
    if (isNew) {
        instance.Release();
    } else {
        _despawned.pop_back();
        ++reuseCount;
        Reuse(instance, placement);
    }
    // Its own callbacks may give it back at any point.
    if (mark.isOut) instance.SetActive(true);
    if (mark.isOut) mark.Notify(&IPoolable::OnSpawn);
    return instance;
}

void Pool::Despawn(GameObject& instance) {
    // A destroyed instance still leaves the list, but is not shelved.
    if (std::erase(_spawned, &instance) == 0 || instance.IsDestroyed()) return;
    PooledInstance& mark = *instance.GetComponent<PooledInstance>();
    mark.isOut = false;
    Routines::StopAll(&mark);
    mark.Notify(&IPoolable::OnDespawn);
    instance.SetActive(false);
    instance.GetTransform().SetParent(&Shelf(), EKeep::LocalPose);
    // Last, so that a Spawn from one of the callbacks above cannot pick an instance that is still
    // being put away.
    _despawned.emplace_back(instance);
}

void Pool::Clean() {
    for (GameObject* instance : std::exchange(_despawned, {})) {
        if (instance) instance->Destroy();
    }
    if (_shelf) _shelf->GetObject().Destroy();
}

int Pool::SpawnedCount() { return CountLiving(_spawned); }
int Pool::DespawnedCount() { return CountLiving(_despawned); }

// The components stay held, so the caller must release the instance.
GameObject& Pool::MakeInstance(const Placement& placement) {
    GameObject& instance = _template->CopyHeld(placement);
    if (_settings.numbersNames) instance.SetName(fmt::format("{} {}", _template->Name(), _madeCount++));
    static_cast<PooledInstance&>(instance.AddHeldComponent(typeid(PooledInstance))).pool = this;
    return instance;
}

void Pool::Reuse(GameObject& instance, const Placement& placement) {
    Transform& transform = instance.GetTransform();
    const Transform& original = _template->GetTransform();
    transform.SetParent(placement.parent, EKeep::LocalPose);
    transform.SetLocalPose(original.LocalPosition(), original.LocalRotation());
    transform.SetLocalScale(original.LocalScale());
    // Set last, so that it wins over the template's pose.
    if (placement.pose) transform.SetPose(placement.pose->position, placement.pose->rotation);
}

// The shelf may go with the scene it was made in, so it is made anew when needed.
Transform& Pool::Shelf() {
    if (!_shelf || _shelf->GetObject().IsDestroyed()) _shelf = GameObject::Create("Pool").GetTransform();
    return *_shelf;
}

Pool& Pools::For(const GameObject& original) {
    if (Pool* existing = FindByTemplate(original)) return *existing;
    return *Global<PoolList>().pools.emplace_back(std::make_unique<Pool>(ObjectOf(original)));
}

Ref<Pool> Pools::FindByTemplate(const GameObject& original) {
    for (const auto& pool : Global<PoolList>().pools) {
        if (pool->GetTemplate() == &original) return *pool;
    }
    return {};
}

Ref<Pool> Pools::FindByInstance(const GameObject& instance) {
    const PooledInstance* mark = instance.GetComponent<PooledInstance>();
    return mark ? mark->pool : nullptr;
}

void Pools::Despawn(GameObject& instance) {
    if (Pool* pool = FindByInstance(instance)) {
        pool->Despawn(instance);
    } else {
        instance.Destroy();
    }
}

int64_t Pools::ReuseCount() { return reuseCount; }

void Pools::DropOrphans() {
    // Instances still out survive their pool; their mark's reference is then empty, and
    // Pools::Despawn destroys them.
    std::erase_if(Global<PoolList>().pools, [](const auto& pool) {
        if (pool->GetTemplate()) return false;
        pool->Clean();
        return true;
    });
}

} // namespace engine
