#pragma once

#include "foundation/effects/effect_type.h"
#include "foundation/sounds/sound_id.h"
#include "player/damage/damageable.h"

namespace foundation {
class FXManager;
class SFXManager;
} // namespace foundation

namespace player {

/// Level geometry that stops shots and shows where they struck.
class SurfaceDamageable final : public DamageableComponent {
public:
    void Construct(foundation::FXManager& fxManager, foundation::SFXManager& sfxManager);
    void Validate() const override;

    bool CanTakeDamage() const override { return true; }
    float BlockDamage() const override { return _blockDamage; }
    float BlockStamina() const override { return _blockStamina; }
    float DamageMultiplier() const override { return 1; }
    void Hit(const Damage& damage) override;

private:
    /// Plays the hit sound, then the impact effect, which sounds only when the hit sound could not.
    void PlayEffect(const Damage& damage);

    float _blockDamage = 0.5f;
    float _blockStamina = Math::MaxFloat;
    foundation::EEffectType _effectType = foundation::EEffectType::ConcreteSurfaceImpact;
    foundation::SoundId _hitSoundGroup;
    Ref<foundation::FXManager> _fxManager;
    Ref<foundation::SFXManager> _sfxManager;

    ENGINE_COMPONENT(SurfaceDamageable, (DamageableComponent),
                     (_blockDamage, _blockStamina, _effectType, _hitSoundGroup))
};

} // namespace player
