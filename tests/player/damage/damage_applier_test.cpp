/*
 * Follows a hit from TryHit, which answers at once, to the target's Hit, which comes when the hit
 * is due. The fields of RangeTarget set what it accepts, blocks and multiplies and who owns or
 * protects it, and its hits list shows what landed and in which order. Time has to run between
 * planning and checking.
 */
#include "player/damage/damage_applier.h"

#include "../shooting_range.h"
#include "game/loading/levels_controller.h"

namespace player {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DamageApplierTest : public ShootingRange {
protected:
    DamageApplier& Applier() { return Resolve<DamageApplier>(); }
};

TEST_F(DamageApplierTest, HitsLandWhenDueInPlanningOrderAndCountAsPlannedUntilThen) {
    RangeTarget& target = PutTarget(2);
    target.multiplier = 2;
    EXPECT_FALSE(Applier().TryHit(target, HitOf(0)));
    EXPECT_TRUE(Applier().TryHit(target, HitOf(5, 0.5f)));
    EXPECT_TRUE(Applier().TryHit(target, HitOf(-1)));
    EXPECT_TRUE(Applier().TryHit(target, HitOf(3, -1), true));
    EXPECT_THAT(target.hits, IsEmpty());
    // The multiplier turns 5 and -1 into 10 and -2, while the 3 passed with true keeps its amount:
    // 10 - 2 + 3 = 11.
    EXPECT_EQ(Applier().GetPlannedDamage(target), 11);

    RunFrames();
    // The 3 was due a second before the -2 and still lands after it: when both are due in a frame,
    // the one planned first goes first.
    EXPECT_THAT(target.hits, ElementsAre(-2, 3));
    RunSeconds(0.4f);
    EXPECT_EQ(Applier().GetPlannedDamage(target), 10);
    RunSeconds(0.15f);
    EXPECT_THAT(target.hits, ElementsAre(-2, 3, 10));
}

TEST_F(DamageApplierTest, AProxyPassesItsHitToTheOwnersArmourEvenIfThatBreaksMeanwhile) {
    RangeTarget &proxy = PutTarget(1), &body = PutTarget(2), &armour = PutTarget(3);
    proxy.owner = body;
    body.protector = armour;
    armour.multiplier = 0.5f;
    Applier().TryHit(proxy, HitOf(8));
    // The armour is chosen at planning time, so the first hit still lands on it as 8 * 0.5 = 4.
    // The second finds it broken and reaches the body with its full 6.
    armour.isBroken = true;
    Applier().TryHit(proxy, HitOf(6));
    RunFrames();
    EXPECT_THAT(armour.hits, ElementsAre(4));
    EXPECT_THAT(body.hits, ElementsAre(6));
    EXPECT_THAT(proxy.hits, IsEmpty());
}

TEST_F(DamageApplierTest, AListBlocksAsItsStrongestMembersThatAccept) {
    RangeTarget &first = PutTarget(1), &second = PutTarget(2), &refusing = PutTarget(3);
    first.blockDamage = 0.3f;
    first.blockStamina = 2;
    second.blockDamage = 0.5f;
    refusing.accepts = false;
    refusing.blockStamina = 9;
    const std::array<IDamageable*, 3> all{&first, &second, &refusing};
    // Each value has its own maximum: damage 0.5 comes from the second, stamina 2 from the first.
    // The 9 of the refusing target does not count.
    const DamageBlock block = Applier().TryHit(all, HitOf(1)).value();
    EXPECT_EQ(block.damage, 0.5f);
    EXPECT_EQ(block.stamina, 2);
}

TEST_F(DamageApplierTest, HitsOnADestroyedTargetOrAnUnloadedLevelNeverLand) {
    RangeTarget &gone = PutTarget(1), &staying = PutTarget(2);
    Applier().TryHit(gone, HitOf(1, 0.1f));
    Applier().TryHit(staying, HitOf(2, 0.1f));
    Applier().TryHit(staying, HitOf(3, 0.5f));
    gone.GetObject().Destroy();
    RunSeconds(0.2f);
    auto& levels = Resolve<game::LevelsController>();
    // The hit of 2 has landed by now, but the 3 still has about 0.3 s to go and is dropped by the
    // unload.
    levels.LevelUnloaded(*levels.CurrentLevelConfig());
    RunSeconds(1);
    EXPECT_THAT(staying.hits, ElementsAre(2));
}

} // namespace
} // namespace player
