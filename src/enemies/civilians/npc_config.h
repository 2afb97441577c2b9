/*
 * Holds the settings for a civilian's reactions as a read-only asset: the animator's timing, and a
 * sound and an effect each for a hit and for a death.
 */
#pragma once

#include "enemies/civilians/npc_animator.h"
#include "foundation/effects/effect_type.h"
#include "foundation/sounds/sound_id.h"

namespace enemies {

/// How one civilian answers a hit and its death.
class NpcConfig final : public Asset {
public:
    // NpcAnimator copies this in Construct, so a later change does not reach a civilian already
    // constructed.
    const NpcAnimator::Config& AnimatorConfig() const { return _animatorConfig; }
    const foundation::SoundId& HitSound() const { return _hitSound; }
    foundation::EEffectType HitEffect() const { return _hitEffect; }
    const foundation::SoundId& DeathSound() const { return _deathSound; }
    foundation::EEffectType DeathEffect() const { return _deathEffect; }

private:
    NpcAnimator::Config _animatorConfig;
    foundation::SoundId _hitSound;
    // Both effects stay None until the asset names one.
    foundation::EEffectType _hitEffect = foundation::EEffectType::None;
    foundation::SoundId _deathSound;
    foundation::EEffectType _deathEffect = foundation::EEffectType::None;

    ENGINE_ASSET(NpcConfig, (), (_animatorConfig, _hitSound, _hitEffect, _deathSound, _deathEffect))
};

} // namespace enemies
