/*
 * Runs a piece of armour through its lives: worn on a zombie part, broken off by damage, dropped
 * as a physics body, and put back by Activate. Setup must supply the materials pool before
 * Activate, because DetectRenderers uses it unchecked. _isBroken makes the break happen once per
 * life. Disabling returns the materials and empties the renderer list, so the next use fetches
 * both again.
 */
#include "enemies/armor/armor.h"

#include "enemies/looks/zombie_renderer_materials_controller.h"
#include "enemies/looks/zombie_renderer_materials_pool.h"
#include "enemies/parts/zombie_part.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace enemies {
namespace {

constexpr float SECONDS_TO_REST = 3;
constexpr float DISAPPEAR_DURATION = 3;

} // namespace

ENGINE_REGISTER(Armor)

void Armor::Validate() const {
    Require(_rigidbody && _stamina > 0, "armour needs a body, and stamina above 0");
    const ZombiePart* part = GetComponentInParent<ZombiePart>();
    Require(!part || part->Protector() == this, "the part above an armour must name it as its _armor");
}

void Armor::Hit(const player::Damage& damage) {
    // Listeners hear of the hit before its damage is taken off, and so before the armour can
    // break.
    Hitted(*_zombiePart, *this, damage);
    AddDamage(damage);
}

void Armor::AddDamage(const player::Damage& damage) {
    _currentStamina -= damage.DamageAmount;
    // With a stamina of 10, hits of 4 leave 6, 2 and -2, so the third one breaks it.
    if (_currentStamina <= 0) Break(damage);
}

void Armor::Break(const player::Damage& damage) {
    // SetBroken has its own guard, but without this one each later hit would push the fallen piece
    // again.
    if (_isBroken) return;
    SetBroken();
    StartRoutine(PushRoutine(damage.Direction * damage.ImpactForce, damage.HitPoint));
}

void Armor::StartDisappear() {
    ZombieRendererMaterialsController::Disappear(DetectRenderers(), *this, DISAPPEAR_DURATION);
}

void Armor::Setup(ZombieRendererMaterialsPool& pool) { _zombieRendererMaterialsPool = pool; }

void Armor::Activate() {
    // A rest or push still pending from the last break would otherwise act on the armour now being
    // worn.
    StopAllRoutines();
    SetKinematic(true);
    _isBroken = false;
    GetObject().SetActive(true);
    SetNewParent(_zombiePart->ArmorPlace(), false);
    ResetStamina();
    ZombieRendererMaterialsController::Restore(DetectRenderers(), *this);
}

void Armor::SetBroken() {
    if (std::exchange(_isBroken, true)) return;
    // The world pose is kept so that the piece falls from where it was worn. It must leave
    // kinematic mode as well, or the push would not move it.
    SetNewParent(nullptr, true);
    SetKinematic(false);
    ReadyToDestroy(*this);
    StartRoutine(RestRoutine());
    SetGray(true);
}

void Armor::SetNewParent(Transform* parent, bool worldPositionStays) {
    GetTransform().SetParent(parent);
    if (!worldPositionStays) GetTransform().SetLocalPose(Math::Zero, Math::Identity);
}

void Armor::SetKinematic(bool isKinematic) { _rigidbody->SetKinematic(isKinematic); }

void Armor::SetOpacity(float value, float duration, std::function<void()> callback) {
    ZombieRendererMaterialsController::SetOpacity(DetectRenderers(), value, *this, duration, std::move(callback));
}

void Armor::SetGray(bool isGray) { ZombieRendererMaterialsController::SetGray(DetectRenderers(), isGray, *this); }

// The part is remembered here because a broken armour has no parent to search, and Activate needs
// the part to go back to.
void Armor::OnCreate() { _zombiePart = GetComponentInParent<ZombiePart>(); }

void Armor::OnDisable() {
    // The pool may not have been set yet. The list is cleared along with the return, since an
    // empty list is what makes DetectRenderers ask for materials again.
    if (_zombieRendererMaterialsPool) _zombieRendererMaterialsPool->DespawnMaterials(*this, false);
    _renderers.clear();
    SetKinematic(true);
    Tween::Kill(this);
    Disabled(GetObject());
}

const RendererList& Armor::DetectRenderers() {
    if (_renderers.empty()) {
        _renderers = GetComponentsInChildren<Renderer>();
        _zombieRendererMaterialsPool->SpawnMaterials(*this, _renderers);
    }
    return _renderers;
}

Routine Armor::PushRoutine(Vector3 force, Vector3 position) {
    // The force is applied at the physics step, by which time SetBroken has made the body dynamic.
    co_await NextPhysicsStep();
    _rigidbody->AddForceAtPosition(force, position);
}

Routine Armor::RestRoutine() {
    co_await Seconds(SECONDS_TO_REST);
    SetKinematic(true);
}

} // namespace enemies
