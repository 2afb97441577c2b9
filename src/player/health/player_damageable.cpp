/*
 * Passes the damage of a hit on to the player's health, and declines further damage once that
 * health reports death.
 */
#include "player/health/player_damageable.h"

#include "game/health/health.h"
#include "player/damage/damage.h"

namespace player {

ENGINE_REGISTER(PlayerDamageable)

void PlayerDamageable::Construct(game::Health& health) { _health = health; }

bool PlayerDamageable::CanTakeDamage() const { return !_health->IsDied(); }

void PlayerDamageable::Hit(const Damage& damage) { _health->AddDamage(damage.DamageAmount); }

} // namespace player
