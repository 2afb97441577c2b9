/*
 * Turns two events into effects with sound: damage reported by the damage applier, and death
 * reported by the civilian's health. Initialize subscribes to both, so nothing is spawned before
 * it has run. A hit effect takes its place from a configured transform and its direction from the
 * blow, while a death effect takes both from the civilian itself.
 */
#include "enemies/civilians/npc_effects_spawner.h"

#include "enemies/civilians/npc.h"
#include "enemies/civilians/npc_config.h"
#include "enemies/civilians/npc_damageable.h"
#include "foundation/effects/damage_effects_spawner.h"
#include "game/health/health.h"
#include "player/damage/damage_applier.h"

namespace enemies {

NpcEffectsSpawner::NpcEffectsSpawner(NPC& npc, NpcDamageable& damageable, NpcConfig& npcConfig,
                                     foundation::DamageEffectsSpawner& damageEffectsSpawner,
                                     player::DamageApplier& damageApplier, game::Health& health, const Config& config)
    : _npc(npc),
      _damageable(damageable),
      _npcConfig(npcConfig),
      _damageEffectsSpawner(damageEffectsSpawner),
      _damageApplier(damageApplier),
      _health(health),
      _config(config) {}

void NpcEffectsSpawner::Initialize() {
    _damageApplier.DamageApplied.Add(this, &NpcEffectsSpawner::OnDamageApplied);
    _health.Died.Add(this, &NpcEffectsSpawner::OnDied);
}

void NpcEffectsSpawner::OnDamageApplied(player::IDamageable& damageable, const player::Damage& damage) {
    // The applier also reports damage to others, so the address decides whether this civilian was
    // the one hit.
    if (&damageable != &_damageable) return;
    // The effect faces along the damage normal.
    _damageEffectsSpawner.SpawnEffect(_npcConfig.HitEffect(), _npcConfig.HitSound(),
                                      _config._hitEffectTransform->Position(), Math::LookRotation(damage.Normal));
}

void NpcEffectsSpawner::OnDied() {
    _damageEffectsSpawner.SpawnEffect(_npcConfig.DeathEffect(), _npcConfig.DeathSound(), _npc.Position(),
                                      _npc.Rotation());
}

} // namespace enemies
