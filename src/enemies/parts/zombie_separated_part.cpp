/*
 * Runs a loose piece from the moment it is enabled until it is disabled again. Each enabling
 * leaves the body kinematic and the colliders off, so that shape, motion, materials and joint can
 * be set before ActivateRagdoll lets it fall. Disabling stops the body, gives the materials back
 * and ends the tweens, which readies the piece for its next use.
 */
#include "enemies/parts/zombie_separated_part.h"

#include "enemies/looks/zombie_renderer_materials_controller.h"
#include "enemies/looks/zombie_renderer_materials_pool.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "player/explosions/explosion_apply_damage_process.h"

namespace enemies {
namespace {

constexpr float DISAPPEAR_DURATION = 1;

} // namespace

ENGINE_REGISTER(ZombieSeparatedPart)

void ZombieSeparatedPart::Validate() const { Require(GetComponent<Rigidbody>(), "a piece needs a body on its root"); }

// Explosions go to their own process and ignore _impactCoefficient. For other hits it scales the
// force: an ImpactForce of 10 with a coefficient of 0.5 pushes with 5 along the direction.
void ZombieSeparatedPart::Hit(const player::Damage& damage) {
    if (damage.Type == player::EDamageType::Explosion) {
        return player::ExplosionApplyDamageProcess::Process(*_rigidbody, damage);
    }
    _rigidbody->AddForceAtPosition(damage.Direction * damage.ImpactForce * _impactCoefficient, damage.HitPoint,
                                   damage.ImpactForceMode);
}

void ZombieSeparatedPart::StartDisappear() {
    ZombieRendererMaterialsController::Disappear(_renderers, *this, DISAPPEAR_DURATION);
}

// The scale is set in either case, but only the first mesh renderer found gets the mesh.
void ZombieSeparatedPart::ConfigureShape(Ref<Mesh> mesh, Vector3 scale) {
    GetTransform().SetLocalScale(scale);
    MeshRenderer* renderer = GetComponentInChildren<MeshRenderer>();
    if (renderer && mesh) renderer->SetSharedMesh(mesh);
}

// Takes over both velocities along with the mass, so that the piece carries on with the motion of
// the source body instead of starting from rest.
void ZombieSeparatedPart::ConfigureRigidbody(const Rigidbody& source) {
    _rigidbody->SetMass(source.Mass());
    _rigidbody->SetVelocity(source.Velocity());
    _rigidbody->SetAngularVelocity(source.AngularVelocity());
}

void ZombieSeparatedPart::CloneMaterials(ZombieRendererMaterialsPool& pool, std::span<const Ref<Renderer>> renderers) {
    // Kept so that ResetRenderersMaterials can give the copies back when the piece is disabled.
    _zombieRendererMaterialsPool = pool;
    ResetRenderersMaterials();
    if (!renderers.empty()) {
        // These have to be on before SpawnMaterials, which makes the copies for the renderers.
        // With an empty list the renderers go on with the materials they have.
        for (const auto& renderer : _renderers) renderer->SetSharedMaterials(renderers.front()->SharedMaterials());
    }
    pool.SpawnMaterials(*this, _renderers);
    ZombieRendererMaterialsController::Restore(_renderers, *this);
}

void ZombieSeparatedPart::AttachTo(ZombieSeparatedPart* parent) {
    // The joint is added on first need and then stays, so a reused piece doesn't gain a second
    // one.
    if (parent && !_joint) _joint = GetObject().AddComponent<CharacterJoint>();
    if (_joint) _joint->SetConnectedBody(parent ? parent->_rigidbody : nullptr);
}

void ZombieSeparatedPart::Detach(bool forceDetach) {
    const Rigidbody* parent = _joint ? _joint->ConnectedBody() : nullptr;
    if (!parent) return;
    // A forearm piece tied to an upper arm piece stays tied while that one is active, and can let
    // go once it is inactive. A body that isn't a separated piece doesn't count as holding.
    const bool isHeld = parent->GetComponent<ZombieSeparatedPart>() && parent->GetObject().IsActiveInHierarchy();
    if (forceDetach || !isHeld) _joint->SetConnectedBody(nullptr);
}

void ZombieSeparatedPart::MarkAsDetach(bool forceDetach) {
    Detach(forceDetach);
    SetGray(true);
}

void ZombieSeparatedPart::SetGray(bool isGray, float duration) {
    ZombieRendererMaterialsController::SetGray(_renderers, isGray, *this, duration);
}

void ZombieSeparatedPart::SetOpacity(float value, float duration, std::function<void()> callback) {
    ZombieRendererMaterialsController::SetOpacity(_renderers, value, *this, duration, std::move(callback));
}

void ZombieSeparatedPart::ResetRenderersMaterials() {
    if (_zombieRendererMaterialsPool) _zombieRendererMaterialsPool->DespawnMaterials(*this, true);
}

void ZombieSeparatedPart::OnCreate() {
    _rigidbody = GetComponent<Rigidbody>();
    _joint = GetComponent<CharacterJoint>();
    _colliders = GetComponentsInChildren<Collider>();
    _renderers = GetComponentsInChildren<Renderer>();
}

void ZombieSeparatedPart::OnDisable() {
    _rigidbody->Halt();
    ResetRenderersMaterials();
    // A fade or grey tween still running would otherwise go on into the piece's next use.
    Tween::Kill(this);
    // Comes last, so listeners find the piece already halted and without its copied materials.
    Disabled(GetObject());
}

void ZombieSeparatedPart::SetRagdollEnabled(bool isEnabled) {
    SetKinematic(!isEnabled);
    SetCollidersState(isEnabled);
}

void ZombieSeparatedPart::SetKinematic(bool isKinematic) { _rigidbody->SetKinematic(isKinematic); }

void ZombieSeparatedPart::SetCollidersState(bool isEnabled) {
    for (const auto& collider : _colliders) collider->SetEnabled(isEnabled);
}

} // namespace enemies
