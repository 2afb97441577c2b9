/*
 * Pairs a sound with an effect at one place. A hit is first turned into a position and a rotation,
 * then takes the same path as a plain request: the sound is tried, and its result goes on to the
 * FXManager.
 */
#include "foundation/effects/damage_effects_spawner.h"

#include "foundation/effects/fx_manager.h"
#include "foundation/sounds/sfx_manager.h"
#include "player/damage/damage.h"

namespace foundation {

void BaseEffectsSpawner::SpawnEffect(EEffectType effectType, std::string_view soundGroup, Vector3 position,
                                     Quaternion rotation) {
    const bool hasPlayed = TryPlaySound(soundGroup, position);
    // Without an SFXManager hasPlayed is false, so the effect appears silently.
    _fxManager.TrySpawnEffect(effectType, position, rotation, nullptr, hasPlayed);
}

bool BaseEffectsSpawner::TryPlaySound(std::string_view soundGroup, Vector3 position) {
    return _sfxManager && _sfxManager->TryPlaySound3DAtVector3AndForget(soundGroup, position);
}

void DamageEffectsSpawner::SpawnEffect(EEffectType effectType, std::string_view soundGroup,
                                       const player::Damage& damage) {
    SpawnEffect(effectType, soundGroup, damage.HitPoint, Math::LookRotation(damage.Normal));
}

void EffectsSpawnerInstaller::InstallBindings(Container& container) { container.Bind<DamageEffectsSpawner>().Eager(); }

} // namespace foundation
