/*
 * Passes spawn requests with the point's own kind and pose to the factory, and announces the
 * result to the caller and to listeners such as an attack point.
 */
#include "enemies/civilians/npc_spawn_point.h"

#include "enemies/civilians/npc.h"
#include "enemies/civilians/npc_factory.h"
#include "enemies/civilians/npc_library.h"

namespace enemies {

ENGINE_REGISTER(NpcSpawnPoint)
ENGINE_REGISTER(NpcAttackPoint)
ENGINE_REGISTER(EditorNpcSpawnPoint)

void NpcSpawnPoint::Construct(NpcFactory& factory) { _factory = factory; }

void NpcSpawnPoint::Validate() const { Require(_id != ENpcId::NONE, "a point without a kind hangs its checkpoint"); }

void NpcSpawnPoint::Spawn(Callback<NPC&> callback) {
    const auto onSpawned = [this, callback](NPC& npc) {
        // The caller hears of the civilian before the point's own listeners do.
        callback(npc);
        Spawned(npc);
    };
    _factory->InstantiateById(_id, GetTransform().Position(), GetTransform().Rotation(), {this, onSpawned});
}

void NpcAttackPoint::OnCreate() {
    // Each new spawn replaces the damageable, which stays null until the first.
    _npcSpawnPoint->Spawned.Add(this, [this](NPC& npc) { _damageable = npc.Damageable(); });
}

} // namespace enemies
