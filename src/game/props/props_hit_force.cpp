/*
 * Pushes a listed set of bodies when their prop reports a hit of a configured type. OnDamaged does
 * the filtering, so a direct call to either AddForce pushes whatever the damage type. Explosions
 * take the shared blast path; other hits are weakened by distance.
 */
#include "game/props/props_hit_force.h"

#include "engine/physics/rigidbody.h"
#include "foundation/effects/damage_type_extensions.h"
#include "game/props/props_push.h"
#include "player/explosions/explosion_apply_damage_process.h"

namespace game {

ENGINE_REGISTER(PropsHitForceView)
ENGINE_REGISTER(PropsHitForceComponentInstaller)

void PropsHitForce::AddForce(const player::Damage& damage) const {
    for (Rigidbody* body : _view.Rigidbodies()) {
        // Entries of the list may be empty and are skipped.
        if (body) AddForce(*body, damage);
    }
}

void PropsHitForce::AddForce(Rigidbody& body, const player::Damage& damage) const {
    if (damage.Type == player::EDamageType::Explosion)
        return player::ExplosionApplyDamageProcess::Process(body, damage);
    const float distance = PropsPush::DistanceTo(body, damage.HitPoint);
    const float impact =
        damage.ImpactForce * PropsPush::FallOff(distance, _config.PartDamageRadius(), _config.PartDamageImpactFactor());
    // The lift grows with the weakened impact: an impact of 10 left after the fall-off and an
    // UpForce of 5 give 50. In Props the lift is UpForce alone, so the two settings are not
    // interchangeable.
    body.AddForce(Math::Up * (impact * _config.UpForce()), damage.ImpactForceMode);
    PropsPush::PushAway(body, damage, impact, _config.Torque());
}

void PropsHitForce::OnDamaged(const player::Damage& damage) {
    if (foundation::DamageTypeExtensions::IsSuitDamageType(_config.DamagesTypes(), damage.Type)) AddForce(damage);
}

void PropsHitForceComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PropsHitForce>().AsInterfaces().With(_view, _config).Eager();
}

void PropsHitForceComponentInstaller::Validate() const {
    PropsBehaviourInstaller::Validate();
    Require(_view, "_view must be set");
    Require(_config.DamagesTypes() != player::EDamageType::None, "without _damagesTypes it never acts");
    // The defaults, 0.4 and 4, pass this check.
    Require(_config.PartDamageRadius() > 0 && _config.PartDamageImpactFactor() > 0,
            "the fall-off's radius and factor must be above 0");
}

} // namespace game
