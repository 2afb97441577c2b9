#include "enemies/civilians/npc_factory.h"

#include "enemies/civilians/npc.h"
#include "enemies/civilians/npc_library.h"
#include "foundation/pools/asset_poolable_factory.h"

namespace enemies {

void NpcFactory::InstantiateById(ENpcId id, Vector3 position, Quaternion rotation, Callback<NPC&> onSpawned) {
    const auto reference = _config.TryGetNpc(id);
    if (!reference) return Log::Error("reference to npc with id {} is null", EnumName(id));
    const auto onLoaded = [this, onSpawned](GameObject& object) {
        NPC* npc = object.GetComponent<NPC>();
        if (!npc) return;
        // Its level went while it was loading; it must not stand in the next one and be counted there.
        if (onSpawned.IsOrphaned()) return Pools::Despawn(object);
        onSpawned(*npc);
        Spawned(*npc);
    };
    _factory.InstantiateFromAssets(*reference, position, rotation, {this, onLoaded});
}

} // namespace enemies
