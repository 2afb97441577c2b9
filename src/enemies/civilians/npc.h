/*
 * Declares the civilian as its users see it: a pooled object that exposes its mesh, place and
 * damageable, and raises its own event on death. Switching the object on or off is what raises the
 * pool events.
 */
#pragma once

#include "foundation/pools/poolable_object.h"
#include "prelude.h"

namespace engine {
class SkinnedMeshRenderer;
} // namespace engine

namespace game {
class Health;
} // namespace game

namespace player {
class IDamageable;
} // namespace player

namespace enemies {

class NpcDamageable;

/// A pooled civilian.
class NPC final : public Component, public foundation::IPoolableObject {
public:
    Event<NPC&> Died;

    // Must run before ResetHealth, which dereferences the health stored here.
    void Construct(NpcDamageable& damageable, game::Health& health);
    void Validate() const override;

    Ref<player::IDamageable> Damageable() const { return _damageable; }
    Ref<SkinnedMeshRenderer> GetMesh() const { return _mesh; }
    Vector3 Position() const { return GetTransform().Position(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
    void ResetHealth();

private:
    void OnEnable() override { Enabled(GetObject()); }
    void OnDisable() override { Disabled(GetObject()); }

    Ref<SkinnedMeshRenderer> _mesh;
    // Filled by Construct; of the fields, only the mesh is serialized.
    Ref<player::IDamageable> _damageable;
    Ref<game::Health> _health;

    ENGINE_COMPONENT(NPC, (Component), (_mesh))
};

} // namespace enemies
