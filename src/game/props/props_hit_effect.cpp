/*
 * Filters a prop's hits by damage type and forwards those that match to the shared hit effects
 * system, which gets this object for its config and parent transform.
 */
#include "game/props/props_hit_effect.h"

#include "foundation/effects/damage_type_extensions.h"
#include "game/props/propses_hit_effects.h"

namespace game {

ENGINE_REGISTER(PropsHitEffectView)
ENGINE_REGISTER(PropsHitEffectComponentInstaller)

void PropsHitEffect::OnDamaged(const player::Damage& damage) {
    if (foundation::DamageTypeExtensions::IsSuitDamageType(_config.DamagesTypes(), damage.Type))
        _propsesHitEffects.ApplyDamage(*this, damage);
}

void PropsHitEffectComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PropsHitEffect>().AsInterfacesAndSelf().With(_view, _config).Eager();
}

void PropsHitEffectComponentInstaller::Validate() const {
    PropsBehaviourInstaller::Validate();
    Require(_view, "_view must be set");
    // None is the default, so a config left untouched is caught here.
    Require(_config.DamagesTypes() != player::EDamageType::None, "without _damagesTypes it never acts");
}

} // namespace game
