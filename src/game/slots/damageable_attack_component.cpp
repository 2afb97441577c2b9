/*
 * Gives out the damageable set on a route point through the IDamageableAttackPoint interface.
 */
#include "game/slots/damageable_attack_component.h"

#include "player/damage/damageable.h"

namespace game {

ENGINE_REGISTER(DamageableAttackComponent)

void DamageableAttackComponent::Validate() const { Require(_damageable, "_damageable must be set"); }

// Converting the reference to the interface needs the full type, hence the include above.
Ref<player::IDamageable> DamageableAttackComponent::Damageable() const { return _damageable; }

} // namespace game
