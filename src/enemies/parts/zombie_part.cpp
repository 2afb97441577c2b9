/*
 * Keeps the state of one body part and switches its colliders, bodies and looks to match. A hit is
 * only announced through Hitted; the listener then calls back into ApplyDamage, DestroyPart and
 * KillPart, each of which changes the state before it raises its event, so that handlers see the
 * new state. SetAlive resets that state for the next life, and OnDisable puts the part back in its
 * starting pose.
 */
#include "enemies/parts/zombie_part.h"

#include <algorithm>

#include "enemies/armor/armor.h"
#include "enemies/parts/zombie_health.h"
#include "enemies/parts/zombie_part_config.h"
#include "enemies/parts/zombie_separated_part.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/pools/parent_for_pooled_objects.h"
#include "game/dynamic_parts/random_awake_element.h"
#include "player/explosions/explosion_apply_damage_process.h"

namespace enemies {

ENGINE_REGISTER(ZombiePart)

template <class Function>
void ZombiePart::ForEachBody(Function function) {
    if (_rigidbody) function(*_rigidbody);
    for (Rigidbody* body : _subRigidbodies) {
        if (body) function(*body);
    }
}

void ZombiePart::Validate() const {
    Require(_config && _collider && _rigidbody, "a part needs a config, a collider and a body");
    Require(Layer() == Layers::Index("Enemy"), "a part lies on the layer Enemy");
    Require(!_armor || (_armorPlace && _armor->GetTransform().IsChildOf(GetTransform())),
            "armour sits below its part, which needs a place for it");
}

float ZombiePart::DamageMultiplier() const {
    return (IsDestroyed() ? _config->SeparationDamageMultiplier() : _config->DamageMultiplier()).GetRandomValue();
}

Ref<player::IProtector> ZombiePart::Protector() const { return _armor; }

EPartType ZombiePart::Type() const { return _config->Type(); }

bool ZombiePart::IsNecessaryToLive() const { return _config->IsNecessaryToLive(); }

bool ZombiePart::IsFollowToPart(const ZombiePart& other) const {
    // Only the direct list is searched; longer chains are followed by the recursion in the parts
    // controller.
    return std::ranges::count(_followingParts, &other, &Ref<ZombiePart>::Get) > 0;
}

void ZombiePart::SetAlive(const ZombieHealth& health) {
    SetHealth(health);
    _model.IsAlive = true;
    _model.IsDestroyed = false;
    SetColliderState(true);
    SetActivePartsState(true);
    SetSkinState(false);
    _separatedPart = nullptr;
    // Left set, it would keep the part from counting as one that holds the zombie alive in its
    // next life.
    _isPlannedToKill = false;
    // Raised last, so that listeners find the part whole, with full health and no piece.
    Reborn(*this);
}

void ZombiePart::SetHealth(const ZombieHealth& health) {
    _model.Health = _model.MaxHealth = health.GetHealthForPart(Type());
}

void ZombiePart::ApplyDamage(const player::Damage& damage) {
    // Health may drop below 0: a hit of 15 on a part with 10 leaves -5, which is why the Damaged
    // handler tests for 0 or less.
    _model.Health -= damage.DamageAmount;
    Damaged(*this, damage);
}

void ZombiePart::KillPart(const player::Damage& damage) {
    // The exchange clears the flag before the event, so Died is raised at most once per life, even
    // if a handler calls in here again.
    if (std::exchange(_model.IsAlive, false)) Died(*this, damage);
}

void ZombiePart::DestroyPart(const player::Damage& damage) {
    if (std::exchange(_model.IsDestroyed, true)) return;
    SetColliderState(false);
    SetActivePartsState(false);
    SetSkinState(false);
    Destroyed(*this, damage);
}

bool ZombiePart::CanBeDestroyed(const player::Damage& damage) const {
    return _config->CanBeDestroy() && HasFlag(_config->CanBeDestroyByDamage(), damage.Type);
}

bool ZombiePart::CanBeSeparated(const player::Damage& damage, const ZombieSeparatedPart* connectToPart) const {
    // A piece to hang from waives only the test of the damage type; a part without a template
    // still cannot be separated.
    return _config->CanBeSeparated() && (connectToPart || HasFlag(_config->CanBeSeparateByDamage(), damage.Type));
}

bool ZombiePart::HasSeparatedPart() const {
    // A piece that has switched itself off no longer counts, even while the reference to it is
    // held.
    return _separatedPart && _separatedPart->GetObject().IsActiveInHierarchy();
}

void ZombiePart::ConfigureSeparatedPart(ZombieSeparatedPart& piece) {
    piece.ConfigureShape(_pieceMesh, GetTransform().WorldScale());
    piece.ConfigureRigidbody(*_rigidbody);
    if (auto anchor = GetComponent<foundation::ParentForPooledObjects>()) {
        anchor->TransferToAnotherParent(piece.GetComponentInChildren<foundation::ParentForPooledObjects>());
    }
    _separatedPart = piece;
}

void ZombiePart::GetAllRenderers(RendererList& list, bool checkToDuplicate) const {
    AppendRenderers(list, _skinnedMeshRenderer, _subRenderers, checkToDuplicate);
}

void ZombiePart::SetSkinState(bool isActive) {
    if (_skinnedMeshRenderer) _skinnedMeshRenderer->SetEnabled(isActive);
}

void ZombiePart::SetKinematic(bool isKinematic) {
    ForEachBody([&](Rigidbody& body) { body.SetKinematic(isKinematic); });
}

void ZombiePart::AddForce(Vector3 force, EForceMode mode) {
    // The force is not shared out: with three bodies, each one gets the whole scaled force.
    ForEachBody([&](Rigidbody& body) { body.AddForce(force * _config->ImpactCoefficient(), mode); });
}

void ZombiePart::AddForceAtPosition(Vector3 force, Vector3 position, EForceMode mode) {
    ForEachBody(
        [&](Rigidbody& body) { body.AddForceAtPosition(force * _config->ImpactCoefficient(), position, mode); });
}

void ZombiePart::AddForceByExplosion(const player::Damage& damage) {
    // Only the main body takes part here, and the impact coefficient is not applied.
    player::ExplosionApplyDamageProcess::Process(*_rigidbody, damage);
}

void ZombiePart::ResetForce() {
    ForEachBody([](Rigidbody& body) { body.Halt(); });
}

void ZombiePart::OnCreate() {
    // A local pose is relative to the parent, so it holds wherever the zombie stands later.
    _model.DefaultPosition = GetTransform().LocalPosition();
    _model.DefaultRotation = GetTransform().LocalRotation();
}

void ZombiePart::OnDisable() {
    // Stops the bodies first, so that motion from this life is not carried into the restored pose.
    ResetForce();
    GetTransform().SetLocalPose(_model.DefaultPosition, _model.DefaultRotation);
    Tween::Kill(this);
    StopAllRoutines();
}

void ZombiePart::SetColliderState(bool isEnabled) {
    _collider->SetEnabled(isEnabled);
    for (const auto& collider : _subColliders) collider->SetEnabled(isEnabled);
}

void ZombiePart::SetActivePartsState(bool isActive) {
    for (const auto& object : _activeParts) {
        const game::RandomAwakeElement* chance = object->GetComponent<game::RandomAwakeElement>();
        // An object whose RandomAwakeElement is not active is left as it is, when hiding as well
        // as when showing.
        if (!chance || chance->IsActive()) object->SetActive(isActive);
    }
}

} // namespace enemies
