/*
 * Takes the hits on a loose piece: each accepted hit spawns an effect at the piece and then pushes
 * the piece's own body. HasDifferentDamageEffect is read once for the effect and once for the
 * forces, and picks opposite sources. OnCreate has to run before the first hit, since either
 * setting goes through _props.
 */
#include "game/props/props_part.h"

#include "engine/physics/rigidbody.h"
#include "game/props/props_push.h"

namespace game {

ENGINE_REGISTER(PropsPart)

void PropsPart::Validate() const { Require(GetComponentInParent<Props>(), "a part belongs under a prop"); }

void PropsPart::Hit(const player::Damage& damage) {
    // As for the prop: the rest of a volley can land after the part was switched off.
    if (!CanTakeDamage()) return;
    if (HasDifferentDamageEffect) {
        PlayHitEffects(damage, GetTransform());
    } else {
        _props->SpawnEffect(damage, GetTransform());
    }
    // A part without a body still shows its effect, but nothing moves.
    if (Rigidbody* body = GetRigidbody()) ApplyDamage(*body, damage);
}

void PropsPart::OnCreate() {
    SetRigidbody(GetComponent<Rigidbody>());
    _props = GetComponentInParent<Props>();
}

void PropsPart::ApplyDamage(Rigidbody& body, const player::Damage& damage) const {
    const BaseProps& forces = HasDifferentDamageEffect ? static_cast<const BaseProps&>(*_props) : *this;
    const Vector3 push = damage.Direction * damage.ImpactForce;
    body.AddForce(Math::Up * forces.UpForce(), damage.ImpactForceMode);
    // Only this push acts at the hit point; the lift above goes to the body as a whole.
    body.AddForceAtPosition(push, damage.HitPoint, damage.ImpactForceMode);
    PropsPush::Topple(body, push, forces.Torque());
}

} // namespace game
