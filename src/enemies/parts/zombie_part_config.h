/*
 * Holds the settings of one kind of body part, which are only read through the getters here.
 * ZombiePart takes its damage multiplier, its force scale and its answers about being lost from
 * them. A part may have both ways of being lost; the parts controller tries separation first and
 * turns to destruction only when separation does not apply to the hit.
 */
#pragma once

#include "enemies/parts/part_type.h"
#include "foundation/effects/effect_type.h"
#include "foundation/sounds/sound_id.h"
#include "game/health/damage_multiplier_data.h"
#include "player/damage/damage.h"

namespace enemies {

class ZombieSeparatedPart;

/// What a kind of body part is worth, how it answers hits, and how it can be lost.
class ZombiePartConfig final : public Asset {
public:
    EPartType Type() const { return _type; }
    // Vital parts of the same kind back each other up: planned hits doom the zombie only with the
    // last of them.
    bool IsNecessaryToLive() const { return _isNecessaryToLive; }
    const game::DamageMultiplierData& DamageMultiplier() const { return _damageMultiplier; }
    /// Counts once the part is lost.
    const game::DamageMultiplierData& SeparationDamageMultiplier() const { return _separationDamageMultiplier; }
    const foundation::SoundId& HitSoundGroup() const { return _hitSound; }
    foundation::EEffectType HitEffect() const { return _hitEffect; }
    /// Blown away, leaving no piece.
    bool CanBeDestroy() const { return _canBeDestroy; }
    player::EDamageType CanBeDestroyByDamage() const { return _canBeDestroyByDamage; }
    const foundation::SoundId& DestroySound() const { return _destroySound; }
    foundation::EEffectType DestroyEffect() const { return _destroyEffect; }
    // Having a template is what makes a part separable, so there is no flag to keep in step with
    // it.
    bool CanBeSeparated() const { return _template; }
    player::EDamageType CanBeSeparateByDamage() const { return _canBeSeparateByDamage; }
    Ref<ZombieSeparatedPart> Template() const { return _template; }
    // At 0.5, a force of 10 pushes each body with 5.
    float ImpactCoefficient() const { return _impactCoefficient; }

    void Validate() const override;

private:
    EPartType _type = EPartType::None;
    bool _isNecessaryToLive = false;
    game::DamageMultiplierData _damageMultiplier;
    game::DamageMultiplierData _separationDamageMultiplier;
    foundation::SoundId _hitSound;
    foundation::EEffectType _hitEffect = foundation::EEffectType::None;
    bool _canBeDestroy = false;
    player::EDamageType _canBeDestroyByDamage = player::EDamageType::None;
    foundation::SoundId _destroySound;
    foundation::EEffectType _destroyEffect = foundation::EEffectType::None;
    // Not consulted when the part hangs from a piece that has just come off.
    player::EDamageType _canBeSeparateByDamage = player::EDamageType::None;
    engine::Template<ZombieSeparatedPart> _template;
    float _impactCoefficient = 1;

    ENGINE_ASSET(ZombiePartConfig, (),
                 (_type, _isNecessaryToLive, _damageMultiplier, _separationDamageMultiplier, _hitSound, _hitEffect,
                  _canBeDestroy, _canBeDestroyByDamage, _destroySound, _destroyEffect, _canBeSeparateByDamage,
                  _template, _impactCoefficient))
};

} // namespace enemies
