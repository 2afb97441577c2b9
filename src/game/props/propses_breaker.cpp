/*
 * Replaces a broken prop with its configured pieces and hits them with a weakened copy of the
 * damage. PlayEffect asks the config to spawn the pieces and switches the prop off; the spawn
 * callback leads to HitPieces, which scales the pieces and sends the damage through the damage
 * applier.
 */
#include "game/props/propses_breaker.h"

#include "game/dynamic_parts/dynamic_part.h"
#include "game/props/props_break.h"
#include "game/props/props_push.h"
#include "player/damage/damage_applier.h"

namespace game {

using player::Damage;
using player::EDamageType;

Damage PropsesBreaker::ModifyDamage(Damage damage, float impactForceFactor, EDamageType damageType) {
    damage.ImpactForce *= impactForceFactor;
    damage.Type = damageType;
    return damage;
}

void PropsesBreaker::PlayEffect(const PropsBreak& propsBreak, const Damage& damage) {
    Props& props = propsBreak.GetProps();
    // The damage is copied into the callback, while propsBreak is held by reference and must still
    // exist when the callback runs.
    const Callback<DynamicPart&> onSpawned(
        &propsBreak, [this, &propsBreak, damage](DynamicPart& pieces) { HitPieces(propsBreak, pieces, damage); });
    propsBreak.Config().Spawn(_levelDynamicPartsController,
                              {.position = props.Position(), .rotation = props.Rotation(), .callback = onSpawned});
    props.SetActive(false);
}

Damage PropsesBreaker::CreteDamage(const PropsBreak& propsBreak, const DynamicPart& pieces, const Damage& damage) {
    // An explosion keeps its own type and full force, whatever the distance.
    if (damage.Type == EDamageType::Explosion) return damage;
    const PropsBreakConfig& config = propsBreak.Config();
    const float distance = Math::Distance(pieces.Position(), damage.HitPoint);
    // With radius 1 and factor 2, pieces 2 away from the hit get a share of 0.25, so a force of
    // 100 arrives as 25.
    return ModifyDamage(damage,
                        PropsPush::FallOff(distance, config.PartDamageRadius(), config.PartDamageImpactFactor()),
                        EDamageType::Crash);
}

void PropsesBreaker::HitPieces(const PropsBreak& propsBreak, DynamicPart& pieces, const Damage& damage) {
    // The scale is set first, so that the hit meets pieces of the prop's size. Pieces without a
    // damageable are scaled and nothing more.
    pieces.ChangeScale(propsBreak.GetProps().Scale());
    player::IDamageable* damageable = pieces.GetComponentInChildren<player::IDamageable>();
    if (damageable) _damageApplier.TryHit(*damageable, CreteDamage(propsBreak, pieces, damage));
}

} // namespace game
