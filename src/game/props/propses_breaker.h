/*
 * Offers one operation under two names, PlayEffect and ApplyDamage, which both swap the prop for
 * its pieces. The private methods serve the moment when the pieces have been spawned. The two
 * services are held by reference and must outlive this object.
 */
#pragma once

#include "player/damage/damage.h"
#include "prelude.h"

namespace player {
class DamageApplier;
}

namespace game {

class DynamicPart;
class LevelDynamicPartsController;
class PropsBreak;

/// Swaps a broken prop for its pieces, and passes the hit on to them so that they fly apart.
class PropsesBreaker final : public Object {
public:
    // Takes the damage by value, so the caller's own hit keeps its force and type.
    static player::Damage ModifyDamage(player::Damage damage, float impactForceFactor, player::EDamageType damageType);

    PropsesBreaker(LevelDynamicPartsController& dynamicParts, player::DamageApplier& damageApplier)
        : _levelDynamicPartsController(dynamicParts), _damageApplier(damageApplier) {}

    void PlayEffect(const PropsBreak& propsBreak, const player::Damage& damage);
    void ApplyDamage(const PropsBreak& propsBreak, const player::Damage& damage) { PlayEffect(propsBreak, damage); }

private:
    // Needs the spawned pieces, because their distance from the hit point decides the force.
    static player::Damage CreteDamage(const PropsBreak& propsBreak, const DynamicPart& pieces,
                                      const player::Damage& damage);

    void HitPieces(const PropsBreak& propsBreak, DynamicPart& pieces, const player::Damage& damage);

    LevelDynamicPartsController& _levelDynamicPartsController;
    player::DamageApplier& _damageApplier;
};

} // namespace game
