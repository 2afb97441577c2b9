/*
 * Sends the damage amount of a hit to the injected health, and reports a civilian as unhittable
 * once that health has died.
 */
#include "enemies/civilians/npc_damageable.h"

#include "game/health/health.h"

namespace enemies {

ENGINE_REGISTER(NpcDamageable)

void NpcDamageable::Construct(game::Health& health) { _health = health; }

bool NpcDamageable::CanTakeDamage() const { return !_health->IsDied(); }

void NpcDamageable::Hit(const player::Damage& damage) { _health->AddDamage(damage.DamageAmount); }

} // namespace enemies
