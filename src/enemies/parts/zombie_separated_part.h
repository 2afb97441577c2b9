#pragma once

#include "enemies/looks/renderer_list.h"
#include "enemies/parts/destroyable.h"
#include "player/damage/damageable.h"

namespace engine {
class CharacterJoint;
class Collider;
class Mesh;
class Rigidbody;
} // namespace engine

namespace enemies {

class ZombieRendererMaterialsPool;

/// The pooled piece that takes the place of a part that was cut off. It has no health: hits only push it.
class ZombieSeparatedPart final : public player::DamageableComponent, public IDestroyable {
public:
    void Validate() const override;

    bool CanTakeDamage() const override { return GetObject().IsActiveInHierarchy(); }
    float BlockDamage() const override { return _blockDamage; }
    float BlockStamina() const override { return _blockStamina; }
    float DamageMultiplier() const override { return 1; }
    void Hit(const player::Damage& damage) override;
    void StartDisappear() override;

    /// Without a mesh the piece keeps its template's.
    void ConfigureShape(Ref<Mesh> mesh, Vector3 scale);
    void ConfigureRigidbody(const Rigidbody& source);
    /// Puts on copies of the first renderer's materials.
    void CloneMaterials(ZombieRendererMaterialsPool& pool, std::span<const Ref<Renderer>> renderers);
    /// Null leaves it hanging free.
    void AttachTo(ZombieSeparatedPart* parent);
    /// Unless forced, it holds on to a piece that is still there.
    void Detach(bool forceDetach);
    /// The same, and it turns grey.
    void MarkAsDetach(bool forceDetach);
    void ActivateRagdoll() { SetRagdollEnabled(true); }
    void SetRagdollEnabled(bool isEnabled);
    void SetKinematic(bool isKinematic);
    void SetCollidersState(bool isEnabled);

    void SetGray(bool isGray, float duration = 0);
    void SetOpacity(float value, float duration, std::function<void()> callback = {});
    void ResetRenderersMaterials();

private:
    void OnCreate() override;
    void OnEnable() override { SetRagdollEnabled(false); }
    void OnDisable() override;

    float _impactCoefficient = 1;
    float _blockDamage = 0.5f;
    float _blockStamina = 1;
    Ref<Rigidbody> _rigidbody;
    Ref<CharacterJoint> _joint;
    std::vector<Ref<Collider>> _colliders;
    RendererList _renderers;
    Ref<ZombieRendererMaterialsPool> _zombieRendererMaterialsPool;

    ENGINE_COMPONENT(ZombieSeparatedPart, (player::DamageableComponent),
                     (_impactCoefficient, _blockDamage, _blockStamina))
};

} // namespace enemies
