#pragma once

#include "foundation/effects/effect_type.h"

namespace player {
struct Damage;
}

namespace foundation {

class FXManager;
class SFXManager;

/// Plays a sound and spawns an effect at one place.
class BaseEffectsSpawner : public Object {
public:
    BaseEffectsSpawner(FXManager& fxManager, SFXManager* sfxManager) : _fxManager(fxManager), _sfxManager(sfxManager) {}

    /// The effect's own sound is only played along with `soundGroup`.
    virtual void SpawnEffect(EEffectType effectType, std::string_view soundGroup, Vector3 position,
                             Quaternion rotation);
    bool TryPlaySound(std::string_view soundGroup, Vector3 position);

private:
    FXManager& _fxManager;
    SFXManager* _sfxManager;
};

/// The sound and the effect of a hit, at its point and facing along its normal.
class DamageEffectsSpawner final : public BaseEffectsSpawner {
public:
    using BaseEffectsSpawner::BaseEffectsSpawner;
    using BaseEffectsSpawner::SpawnEffect;

    void SpawnEffect(EEffectType effectType, std::string_view soundGroup, const player::Damage& damage);
};

/// Binds the DamageEffectsSpawner.
class EffectsSpawnerInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace foundation
