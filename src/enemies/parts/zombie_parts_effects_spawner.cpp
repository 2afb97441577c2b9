/*
 * Subscribes to the hit and loss events of ZombiePartsController and passes each to
 * DamageEffectsSpawner, with the effect and sound taken from the part's own config. It keeps no
 * state, and nothing plays until Initialize has run.
 */
#include "enemies/parts/zombie_parts_effects_spawner.h"

#include "enemies/parts/zombie_part.h"
#include "enemies/parts/zombie_part_config.h"
#include "enemies/parts/zombie_parts_controller.h"
#include "foundation/effects/damage_effects_spawner.h"

namespace enemies {

void ZombiePartsEffectsSpawner::Initialize() {
    _zombiePartsController.Hitted.Add(this, &ZombiePartsEffectsSpawner::OnHitted);
    _zombiePartsController.Destroyed.Add(this, &ZombiePartsEffectsSpawner::OnDestroyed);
}

void ZombiePartsEffectsSpawner::OnHitted(ZombiePart& part, const player::Damage& damage) {
    _damageEffectsSpawner.SpawnEffect(part.Config().HitEffect(), part.Config().HitSoundGroup(), damage);
}

void ZombiePartsEffectsSpawner::OnDestroyed(ZombiePart& part, const player::Damage& damage) {
    // Placed at the part and turned along the hit's normal, whereas a plain hit hands over the
    // whole damage instead of a place.
    _damageEffectsSpawner.SpawnEffect(part.Config().DestroyEffect(), part.Config().DestroySound(), part.Position(),
                                      Math::LookRotation(damage.Normal));
}

} // namespace enemies
