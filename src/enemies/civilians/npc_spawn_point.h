#pragma once

#include "enemies/civilians/npc_id.h"
#include "game/segments/level_segment_objects_spawner.h"
#include "game/slots/damageable_attack_component.h"

namespace enemies {

class NPC;
class NpcFactory;
class NpcLibrary;

/// Puts one civilian here when its checkpoint loads.
class NpcSpawnPoint final : public Component, public game::ILevelSegmentObjectsSpawner<NPC> {
public:
    void Construct(NpcFactory& factory);
    void Validate() const override;

    ENpcId Id() const { return _id; }
    void Spawn(Callback<NPC&> callback) override;

private:
    ENpcId _id = ENpcId::NONE;
    Ref<NpcFactory> _factory;

    ENGINE_COMPONENT(NpcSpawnPoint, (Component), (_id))
};

/// Offers a spawn point's civilian to the zombies whose route ends here.
class NpcAttackPoint final : public Component, public game::IDamageableAttackPoint {
public:
    void Validate() const override { Require(_npcSpawnPoint, "the spawn point is missing"); }

    Ref<player::IDamageable> Damageable() const override { return _damageable; }

private:
    void OnCreate() override;

    Ref<NpcSpawnPoint> _npcSpawnPoint;
    Ref<player::IDamageable> _damageable;

    ENGINE_COMPONENT(NpcAttackPoint, (Component), (_npcSpawnPoint))
};

/// What a level editor needs to preview a spawn point. It does nothing in the game.
class EditorNpcSpawnPoint final : public Component {
public:
    Transform& PointTransform() const { return _npcSpawnPoint->GetTransform(); }

private:
    Ref<NpcLibrary> _npcLibrary;
    Ref<NpcSpawnPoint> _npcSpawnPoint;
    Color _meshColor = Color::White;
    Color _pedestalColor = Color::Green;
    Vector3 _pedestalSize{1, 0.01f, 1};

    ENGINE_COMPONENT(EditorNpcSpawnPoint, (Component),
                     (_npcLibrary, _npcSpawnPoint, _meshColor, _pedestalColor, _pedestalSize))
};

} // namespace enemies
