/*
 * Checks explosions in three settings: barrels that set each other off, one ExplosionProcess run
 * directly against target boards, and a zombie's part that blows up. Hits go in through the
 * DamageApplier, and blasts are heard through the Exploded event. A blast may come while the hits
 * that cause it are still queued, but its damage needs time to land.
 */
#include "../shooting_range.h"
#include "enemies/parts/zombie_part.h"
#include "enemies/zombie/zombie.h"
#include "engine/inject/context.h"
#include "game/segments/level_segment.h"
#include "player/damage/damage_applier.h"
#include "player/explosions/base_explosion_config.h"
#include "player/explosions/explosion_process.h"
#include "player/explosions/explosions_system.h"

namespace player {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

using ExplosionsTest = ShootingRange;

TEST_F(ExplosionsTest, BarrelsInReachChainAndEachExplodesOnce) {
    const auto putBarrel = [this](float x) -> IDamageable& {
        Container& container = Segment().GetComponentInParent<Context>()->GetContainer();
        return *container.Instantiate(Assets::Load<GameObject>("props/fuel_barrel"), {{x, 100, 0}, Math::Identity})
                    .GetComponent<IDamageable>();
    };
    IDamageable& first = putBarrel(0);
    for (const float x : {3, 6, 20}) putBarrel(x);
    std::vector<float> blasts;
    Resolve<ExplosionsSystem>().Exploded.Add(this,
                                             [&](const BaseExplosionConfig&, Vector3 at) { blasts.push_back(at.x); });

    for (int pellet = 0; pellet < 2; ++pellet) Resolve<DamageApplier>().TryHit(first, HitOf(1, 0, {0, 100, 0}));
    // A barrel sets off its neighbour before its own blast is announced, so the far end of the
    // chain is heard first. The barrel at 20 is 14 away from the nearest and stays whole, and the
    // second pellet adds no blast.
    EXPECT_THAT(blasts, ElementsAre(6, 3, 0));
    RunSeconds(1);
    EXPECT_EQ(blasts.size(), 3);
}

TEST_F(ExplosionsTest, DamageGoesByLayerAndFallsOffToNothing) {
    Content::Define("configs/test_blast.json", R"({"_impactRadius": 2, "_damageAmount": 10,
        "_impactLayerMask": ["Enemy", "Civilian"], "_damagesByLayers": [{"_layerMask": ["Civilian"], "_value": 4}]})");
    // The blast is 1 ahead of the camera, so the boards are 0.5, 1 and 2.01 away from it. With a
    // radius of 2 the first takes 10 * (1 - 0.5 / 2) = 7.5. The civilian's layer has its own
    // amount, 4, of which half is left, and the last board is just out of reach.
    RangeTarget &near = PutTarget(1.5f), &civilian = PutTarget(2, "Civilian"), &atTheEdge = PutTarget(3.01f);
    ExplosionProcess(Resolve<DamageApplier>(), Assets::Load<BaseExplosionConfig>("configs/test_blast"), 1, Time::Now(),
                     Ahead(1))
        .Explode();
    RunFrames();
    EXPECT_THAT(near.hits, ElementsAre(FloatNear(7.5f, 0.01f)));
    EXPECT_THAT(civilian.hits, ElementsAre(FloatNear(2, 0.01f)));
    EXPECT_THAT(atTheEdge.hits, IsEmpty());
}

TEST_F(ExplosionsTest, AZombiesPartGoesOffOnceTheQueuedHitsWillDestroyIt) {
    const enemies::Zombie &fat = PutZombie("zombie_fat", 5), &bystander = PutZombie("boy", 4);
    auto& head = *fat.Root().Find("Head")->GetObject().GetComponent<enemies::ZombiePart>();
    int blasts = 0;
    Resolve<ExplosionsSystem>().Exploded.Add(this, [&] { ++blasts; });

    // No time passes in this loop, so each hit is worth 0.6 of the same health. The second brings
    // the queued total to 1.2 and sets off the blast, and the third must not cause another.
    for (const int expected : {0, 1, 1}) {
        Resolve<DamageApplier>().TryHit(head, HitOf(head.Health() * 0.6f, 0.1f, head.Position()), true);
        EXPECT_EQ(blasts, expected);
    }
    // The blast has been announced, but its damage has not landed yet.
    EXPECT_FALSE(bystander.IsDead());
    RunSeconds(0.2f);
    EXPECT_TRUE(fat.IsDead());
    EXPECT_TRUE(bystander.IsDead());
}

} // namespace
} // namespace player
