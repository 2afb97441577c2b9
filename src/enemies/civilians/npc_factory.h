#pragma once

#include "enemies/civilians/npc_id.h"

namespace foundation {
class AssetPoolableFactory;
} // namespace foundation

namespace enemies {

class NPC;
class NpcLibrary;

/// Spawns civilians by their kind.
class NpcFactory final : public Object {
public:
    Event<NPC&> Spawned;

    NpcFactory(foundation::AssetPoolableFactory& factory, NpcLibrary& config) : _factory(factory), _config(config) {}

    /// Calls back on a later frame, and never for a kind that the library lacks.
    void InstantiateById(ENpcId id, Vector3 position, Quaternion rotation, Callback<NPC&> onSpawned);

private:
    foundation::AssetPoolableFactory& _factory;
    NpcLibrary& _config;
};

} // namespace enemies
