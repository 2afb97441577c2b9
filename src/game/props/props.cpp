/*
 * Turns a hit on a level prop into sound, effects, a changed look and physics. Props::Hit runs the
 * chain: effects first, then the damaged look, then the forces, and last the Damaged event, to
 * which the prop's added behaviours subscribe. OnCreate has to pick the rigidbody before that,
 * because the later steps work on it.
 */
#include "game/props/props.h"

#include "engine/inject/context.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/effects/damage_type_extensions.h"
#include "foundation/effects/fx_manager.h"
#include "foundation/sounds/sfx_manager.h"
#include "game/props/props_push.h"
#include "player/explosions/explosion_apply_damage_process.h"

namespace game {
namespace {

constexpr float MAIN_DAMAGE_RADIUS = 0.4f;
constexpr float MAIN_DAMAGE_IMPACT_KOEF = 4;

// Falls in steps, not smoothly: 0.3 gives 1, 0.5 gives 1 / (1 * 4) = 0.25 and 0.9 gives 1 / (2 *
// 4) = 0.125. Past the radius the truncated quotient is at least 1, so the divisor is never 0.
float SteppedFallOff(float distance) {
    if (distance <= MAIN_DAMAGE_RADIUS) return 1;
    return 1 / (std::trunc(distance / MAIN_DAMAGE_RADIUS) * MAIN_DAMAGE_IMPACT_KOEF);
}

} // namespace

ENGINE_REGISTER(Props)
ENGINE_REGISTER(PropsComponentInstaller)

void BaseProps::Construct(foundation::FXManager* fxManager, foundation::SFXManager* sfxManager) {
    _fxManager = fxManager;
    _sfxManager = sfxManager;
}

bool BaseProps::TryPlaySound(std::string_view soundGroup, Vector3 position) const {
    return _sfxManager && !soundGroup.empty() && _sfxManager->TryPlaySound3DAtVector3AndForget(soundGroup, position);
}

void BaseProps::SetRigidbody(Ref<Rigidbody> body) { _rigidbody = body; }

void BaseProps::OnDisable() { PropsPush::Stop(_rigidbody); }

void BaseProps::PlayHitEffects(const player::Damage& damage, Transform& parent) const {
    // Comes before the manager check, so a prop without an effects manager still sounds.
    TryPlaySound(_sound, damage.HitPoint);
    if (!_fxManager) return;
    const Quaternion rotation = Math::LookRotation(damage.Normal);
    if (_particleSystem) _fxManager->SpawnLevelEffect(*_particleSystem, damage.HitPoint, rotation, &parent);
    if (_hitEffectType != foundation::EEffectType::None)
        _fxManager->TrySpawnEffect(_hitEffectType, damage.HitPoint, rotation, &parent);
}

void Props::Construct(const PropsDamageResistanceConfig* damageResistanceConfig) {
    // The record is copied. A null one keeps the default, whose MaxFloat values stop every shot.
    if (damageResistanceConfig) _damageResistanceConfig = *damageResistanceConfig;
}

void Props::Hit(const player::Damage& damage) {
    // The rest of a volley can land after the first pellet has broken the prop.
    if (!CanTakeDamage()) return;
    SpawnEffect(damage, GetTransform());
    // Must come before ApplyDamage: a kinematic body does not respond to forces, and the damaged
    // pieces are still inactive until the look changes.
    SetDamaged();
    ApplyDamage(damage);
    Damaged(damage);
}

void Props::SpawnEffect(const player::Damage& damage, Transform& parent) const {
    if (foundation::DamageTypeExtensions::IsSuitDamageType(_effectsDamageType, damage.Type))
        PlayHitEffects(damage, parent);
}

void Props::SetDamaged() {
    // Only the first call gets past this line. Nothing here clears the flag, so a prop that is
    // switched off and on again stays damaged.
    if (std::exchange(_isDamaged, true)) return;
    if (Rigidbody* body = GetRigidbody()) body->SetKinematic(false);
    ShowLook(true);
    for (const Ref<Rigidbody>& child : _children) child->SetKinematic(false);
}

void Props::ApplyDamage(const player::Damage& damage) {
    AddForce(GetRigidbody(), damage);
    for (const Ref<Transform>& piece : _damaged) AddForce(piece->GetObject().GetComponent<Rigidbody>(), damage);
}

void Props::OnCreate() {
    // A prop with a collider of its own may belong to a body further up the hierarchy; one without
    // looks only on its own object.
    SetRigidbody(GetComponent<Collider>() ? GetComponentInParent<Rigidbody>() : GetComponent<Rigidbody>());
    ShowLook(false);
}

void Props::ShowLook(bool isDamaged) {
    // A prop with no damaged pieces keeps its intact look after a hit, since hiding it would leave
    // nothing to see.
    if (!HasDamagedBody()) return;
    for (const Ref<Transform>& intact : _notDamaged) intact->GetObject().SetActive(!isDamaged);
    for (const Ref<Transform>& piece : _damaged) piece->GetObject().SetActive(isDamaged);
}

void Props::AddForce(Rigidbody* body, const player::Damage& damage) {
    if (!body) return;
    if (damage.Type == player::EDamageType::Explosion)
        return player::ExplosionApplyDamageProcess::Process(*body, damage);
    float impact = damage.ImpactForce;
    // The main body takes the full impact plus a lift that does not depend on it. A loose piece
    // gets no lift and a reduced impact: 100 at a distance of 0.5 becomes 25.
    if (body == GetRigidbody()) {
        body->AddForce(Math::Up * UpForce(), damage.ImpactForceMode);
    } else {
        impact *= SteppedFallOff(PropsPush::DistanceTo(*body, damage.HitPoint));
    }
    PropsPush::PushAway(*body, damage, impact, Torque());
}

void PropsComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_view);
    container.BindInstance(_damageResistanceConfig);
}

void PropsComponentInstaller::Validate() const {
    Require(_view, "_view must be set");
    Require(GetComponent<ObjectContext>(), "a prop needs an ObjectContext of its own");
}

void PropsBehaviourInstaller::Validate() const {
    Require(GetComponent<PropsComponentInstaller>(), "it needs a PropsComponentInstaller beside it");
}

} // namespace game
