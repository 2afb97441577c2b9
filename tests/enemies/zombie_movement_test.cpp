/*
 * Sends zombies of various kinds through a running arena and watches where they walk, when they
 * strike and how they take pauses. ZombieMovementTest enters the arena before each test body, so a
 * test starts by placing a zombie with Send, Stand or the factory. It then feeds route points to
 * the zombie's follower and lets game time pass. Results are read from positions and from events
 * such as Attacked, Fell and PointAchieved, whose handlers write to locals or to the swings list.
 * Nothing moves between two calls that run frames, so the order of setting up, running and
 * checking carries the meaning.
 */
#include "arena_test.h"

#include "enemies/attack/zombie_attack.h"
#include "enemies/movement/zombie_follow_config.h"
#include "enemies/movement/zombie_follower.h"
#include "enemies/movement/zombie_stuck_checker.h"
#include "enemies/spawning/zombie_config.h"
#include "enemies/spawning/zombie_factory.h"
#include "engine/animation/animator.h"
#include "engine/inject/context.h"
#include "engine/paths/seeker.h"
#include "game/checkpoints/checkpoint.h"
#include "game/health/health.h"
#include "game/slots/follow_point.h"
#include "game/slots/slots_controller.h"

using namespace enemies;

namespace {

// Holds the start position, the point maker and the swing log that the tests below share.
// ZombieLivesTest derives from it and adds content before the arena is entered.
class ZombieMovementTest : public ArenaTest {
protected:
    // The crowd test lays a grid of six by five from here, one unit apart, so it covers x from -3
    // to 2 and z from 17 to 21.
    static constexpr Vector3 BEHIND_THE_WALL{-3, 0, 17};

    void SetUp() override { Enter(); }

    // Each call makes a new object, so two points at one position are still different points when
    // a route is compared by reference.
    static Ref<game::FollowPoint> PointAt(Vector3 position) {
        return GameObject::Create("Point", {position, Math::Identity}).AddComponent<game::FollowPoint>();
    }

    // Call it once for each zombie whose swings matter. Entries go in by order of striking, and a
    // zombie that strikes again is entered again, which the crowd test relies on to see the turns
    // repeat.
    void RecordSwings(Zombie& zombie) {
        zombie.GetComponent<ZombieAttack>()->Attacked.Add(this,
                                                          [this](Zombie& attacker) { swings.push_back(&attacker); });
    }

    std::vector<Zombie*> swings;
};

// One zombie at a time is sent, has to land a blow, and is then killed so that the next kind
// fights alone.
TEST_F(ZombieMovementTest, EveryKindFindsItsWayRoundTheWallAndHurtsThePlayer) {
    int blows = 0;
    GameProbe::Actor()->GetHealth().Damaged.Add(this, [&] { ++blows; });
    for (const char* kind : KINDS) {
        // The counter outlives the loop pass, so a blow by the previous kind would satisfy the
        // wait at once without this reset.
        blows = 0;
        Zombie& zombie = Send(kind, BEHIND_THE_WALL);
        EXPECT_TRUE(EndureUntil([&] { return blows > 0; }, 35)) << kind;
        // The length of a position is its distance from the world origin, so the check depends on
        // the player standing there.
        EXPECT_LT(Math::Length(zombie.Position()), 2.4f) << kind;
        Shoot(zombie, "Hips", 1e4f);
    }
}

TEST_F(ZombieMovementTest, WithoutALegItCrawlsOnAndStrikes) {
    int blows = 0;
    int falls = 0;
    GameProbe::Actor()->GetHealth().Damaged.Add(this, [&] { ++blows; });
    Zombie& zombie = Send("police", {0, 0, 6});
    zombie.Fell.Add(this, [&] { ++falls; });
    // Both knees are shot, yet the fall is to be reported once: a zombie that is already down does
    // not fall again.
    Shoot(zombie, "KneeL", 8);
    Shoot(zombie, "KneeR", 8);
    EXPECT_EQ(falls, 1);
    EXPECT_TRUE(EndureUntil([&] { return blows > 0; }, 15));
    // A chest below 0.7 tells a crawling zombie from one that struck while upright.
    EXPECT_LT(PartOf(zombie, "Chest").Position().y, 0.7f);
}

TEST_F(ZombieMovementTest, ACrowdTakesTheSlotsStrikesInTurnAndMovesUp) {
    std::vector<Zombie*> crowd;
    for (int index = 0; index < 30; ++index) {
        // Kinds repeat after nine, so of the 30 zombies the first three kinds come four times and
        // the other six come three times. Index 13, for example, is kind 4 at column 1 of row 2.
        crowd.push_back(&Send(KINDS[index % 9], BEHIND_THE_WALL + Vector3(index % 6, 0, index / 6)));
        RecordSwings(*crowd.back());
    }
    // The condition never holds, so this is a plain wait for the crowd to settle, and false is the
    // expected answer on running out of time.
    EXPECT_FALSE(EndureUntil([] { return false; }, 40));
    for (int wave = 0; wave < 3; ++wave) {
        // Drops the swings made while the crowd was settling or moving up, so that the six counted
        // next belong to the present attackers.
        swings.clear();
        ASSERT_TRUE(EndureUntil([&] { return swings.size() == 6; }, 10));
        // Six swings are two rounds of three. A, B, C, A, B, C passes. A, A, A, A, A, A would also
        // repeat itself, which is why the set must hold three different zombies.
        const std::vector<Zombie*> attackers(swings.begin(), swings.begin() + 3);
        EXPECT_THAT(std::vector(swings.begin() + 3, swings.end()), testing::ElementsAreArray(attackers));
        EXPECT_EQ(std::set(attackers.begin(), attackers.end()).size(), 3u);
        for (const Zombie* zombie : crowd) {
            // The crowd list keeps the zombies shot in earlier waves, and those no longer have to
            // keep up.
            if (zombie->IsAlive()) EXPECT_LT(Math::Length(zombie->Position()), 8) << "left behind";
        }
        for (const Zombie* attacker : attackers) {
            // The slot is looked up and compared before the shot, while the attacker is still
            // alive in it.
            const game::Slot& slot = *CurrentCheckpoint().GetSlotsController().TryGetSlotByZombie(*attacker);
            EXPECT_LT(Math::Distance(attacker->Position(), slot.Position()), 0.6f) << "shoved off its slot";
            Shoot(*attacker, "Hips", 1e4f);
        }
        // Gives the others time to fill the three freed slots. Three waves take 9 of the 30, so
        // there are enough left to move up each time.
        EXPECT_FALSE(EndureUntil([] { return false; }, 8));
    }
}

using PlacedZombieTest = LevelTest;

// A zombie that its place spawns has its checkpoint before its first frame.
TEST_F(PlacedZombieTest, ComesUpToThePlayerAndStrikes) {
    // Here the level itself holds the zombie, so neither Send nor Stand takes part.
    Play(CheckpointAt(2, ZombieAt(0, 6)));
    const game::Health& health = GameProbe::Actor()->GetHealth();
    EXPECT_TRUE(RunUntil([&] { return health.CurrentAmount() < health.MaxAmount(); }, 20));
}

// The first half pauses the zombie in the middle of its route, the second half switches it off and
// on at the end of it.
TEST_F(ZombieMovementTest, ARouteIsWalkedInOrderAndItsEndIsReachedAgainAfterAPause) {
    Zombie& zombie = Stand("boy_runner");
    const std::vector route{PointAt({-3, 0, 6}), PointAt({-3, 0, 3}), PointAt({2, 0, 3})};
    std::vector<Ref<game::FollowPoint>> reached;
    int arrivals = 0;
    zombie.ZombieFollower().PointAchieved.Add(this, [&](game::FollowPoint& point) { reached.emplace_back(point); });
    zombie.ZombieFollower().LastPointAchieved.Add(this, [&] { ++arrivals; });
    zombie.ZombieFollower().AddPoints(route);

    RunSeconds(1);
    // Switching the zombie off must stop it without losing the route. The position is taken after
    // the call, so only drift during the pause counts against the 0.05.
    zombie.SetActive(false);
    const Vector3 stoppedAt = zombie.Position();
    RunSeconds(1);
    EXPECT_LT(Math::Distance(zombie.Position(), stoppedAt), 0.05f);
    zombie.SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }));
    // Equal lists mean that the pause made the follower neither skip a point nor report one twice.
    EXPECT_EQ(reached, route);

    // With no points left to walk, coming back on reports the last arrival again within two frames
    // and leaves the zombie waiting.
    zombie.SetActive(false);
    zombie.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(zombie.IsWaiting());
}

TEST_F(ZombieMovementTest, APathThatArrivesDuringAPauseIsWalkedAfterIt) {
    Zombie& zombie = Stand("boy_runner");
    zombie.SetWaiting(false);
    zombie.ZombieFollower().AddPoints(std::vector{PointAt({-3, 0, 6}), PointAt({-3, 0, 3})});
    // No frame has run since the points were added, so the answer to the path request comes while
    // the zombie is off.
    zombie.SetActive(false);
    RunSeconds(0.5f);
    zombie.SetActive(true);
    // The first point lies at z 6, so getting below 4 means that the zombie passed it and is on
    // its way to the second.
    EXPECT_TRUE(RunUntil([&] { return zombie.Position().z < 4; }));
}

using ZombiesAmongPropsTest = ArenaTest;

// Built on ArenaTest directly, because the arena has to be entered with a patch and
// ZombieMovementTest has already entered it without one. The barrel at z 6 stands halfway on the
// straight line from z 9 to z 3.
TEST_F(ZombiesAmongPropsTest, ABarrelInTheWayIsWalkedRound) {
    Enter(R"("patch": {"First": {"children": [{"template": "props/fuel_barrel", "position": [-4, 0, 6]}]}})");
    Zombie& zombie = Stand("boy", {-4, 0, 9});
    GameObject& goal = Spawn(R"({"position": [-4, 0, 3], "FollowPoint": {}})");
    zombie.ZombieFollower().AddPoint(*goal.GetComponent<game::FollowPoint>());
    EXPECT_TRUE(RunUntil([&] { return zombie.Position().z < 4; }));
}

TEST_F(ZombieMovementTest, AWandererPausesBeforeEachPoint) {
    Zombie& zombie = Stand("boy_runner");
    // Off while the config and the points go in, so that the walk begins under the wandering
    // config and its pauses are counted from the moment of switching on.
    zombie.SetActive(false);
    zombie.ZombieFollower().SetCurrentFollowConfig(
        Assets::Load<ZombieFollowConfig>("configs/zombies/follow/wandering"));
    zombie.ZombieFollower().AddPoints(std::vector{PointAt({0, 0, 4}), PointAt({-4, 0, 4})});
    zombie.SetActive(true);
    RunSeconds(0.9f);
    // After 0.9 seconds it has not left its place: the pause comes before the first point too.
    EXPECT_NEAR(zombie.Position().z, 6, 0.05f);
    RunSeconds(2);
    // At 2.9 seconds it stands by the first point, at z 4, and pauses again before setting out for
    // x -4.
    EXPECT_TRUE(zombie.IsWaiting());
    EXPECT_NEAR(zombie.Position().z, 4.3f, 0.3f);
    EXPECT_TRUE(RunUntil([&] { return zombie.Position().x < -3.5f; }));
}

// Configures the zombie inside the factory's callback, once left switched off and once switched
// on, and checks that its start keeps those settings.
TEST_F(ZombieMovementTest, ItsFirstFrameTakesUpWhatItsSpawnerDid) {
    for (const bool isActive : {false, true}) {
        SCOPED_TRACE(isActive);
        Ref<Zombie> zombie;
        const auto spawned = [&](Zombie& made) {
            zombie = made;
            made.SetWaiting(false);
            made.ZombieFollower().SetCurrentFollowConfig(
                Assets::Load<ZombieFollowConfig>("configs/zombies/follow/wandering"));
            made.ZombieFollower().AddPoints(std::vector{PointAt({0, 0, 4}), PointAt({-4, 0, 4})});
            made.SetActive(isActive);
        };
        // The turn of 180 degrees faces it down the z axis, towards its first point at z 4.
        Resolve<ZombieFactory>().InstantiateFromConfig(&Assets::Load<ZombieConfig>("configs/zombies/boy_runner"),
                                                       {0, 0, 6}, Math::Euler(0, 180, 0), {this, spawned});
        RunSeconds(0.9f);
        ASSERT_TRUE(zombie);
        EXPECT_NEAR(zombie->Position().z, 6, 0.05f) << "it stands, or pauses before its first point";
        RunSeconds(2);
        EXPECT_NEAR(zombie->Position().z, isActive ? 4.3f : 6, 0.3f);
        // The second point is at x -4. A second pause running beside the first would send the
        // zombie on towards it too early.
        EXPECT_GT(zombie->Position().x, -1) << "one pause, not two that both move it on";
        // The next pass puts its zombie on the same spot, so this one has to be out of the way.
        zombie->GetObject().SetActive(false);
    }
}

// Hands the seeker finished paths directly, in place of those it would compute. A path of one
// point becomes the target as it is, and an empty one leaves the last target standing.
TEST_F(ZombieMovementTest, ShortPathsAreHarmless) {
    Zombie& zombie = Send("boy", {0, 0, 8});
    RunSeconds(0.1f);
    Seeker& seeker = *zombie.GetComponent<Seeker>();
    const TargetMover& mover = *zombie.GetComponentInChildren<TargetMover>();
    seeker.PathCompleted(Path{{}, {{1, 0, 7}}});
    EXPECT_EQ(mover.CurrentTargetPosition(), Vector3(1, 0, 7));
    seeker.PathCompleted(Path{});
    EXPECT_EQ(mover.CurrentTargetPosition(), Vector3(1, 0, 7));
}

// The radius grows by half at each step: 1, 1.5, 2.25, 3.375. The next would be 5.0625, which is
// cut to 5 and stays there.
TEST_F(ZombieMovementTest, TheArrivalRadiusGrowsFivefoldAtMost) {
    Zombie& zombie = Stand("boy");
    auto& checker = zombie.GetComponent<ObjectContext>()->GetContainer().Resolve<ZombieStuckChecker>();
    zombie.SetWaiting(false);
    // The zombie is not waiting but has no point to walk to, so it stays put and counts as stuck
    // for as long as checking is on.
    checker.SetCheckingActive(true);
    // Puts the samples at 0.2, 2.2, 4.2 seconds and so on, one growth step apart.
    RunSeconds(0.2f);
    for (const float factor : {1.0f, 1.5f, 2.25f, 3.375f, 5.0f, 5.0f}) {
        // Probing 0.01 inside and outside pins the radius down: at 2.25, a point 2.24 away is
        // reached and one 2.26 away is not.
        EXPECT_TRUE(checker.IsCloseToThePoint(zombie.Position() + Math::Right * (factor - 0.01f), 1)) << factor;
        EXPECT_FALSE(checker.IsCloseToThePoint(zombie.Position() + Math::Right * (factor + 0.01f), 1)) << factor;
        RunSeconds(2);
    }
}

TEST_F(ZombieMovementTest, ANewInstanceTurnsAtItsConfiguredSpeed) {
    Zombie& zombie = Stand("boy_runner");
    zombie.ZombieFollower().AddPoint(*PointAt({0, 0, 12}));
    RunSeconds(0.5f);
    // The point lies up the z axis, which is where Math::Forward points, so within half a second
    // the turn must be done to 10 degrees.
    EXPECT_LT(Math::Angle(zombie.CurrentForward(), Math::Forward), 10);
}

/// Every life draws the same speeds, from one animation set.
class ZombieLivesTest : public ZombieMovementTest {
protected:
    // The content is defined before the base SetUp enters the arena, so that whatever loads there
    // finds these files. Both ends of each range are equal, which leaves the draw a single result.
    void SetUp() override {
        Content::Define("configs/zombies/speeds/walker.json",
                        R"({"$type": "ZombieAnimationSpeed", "_animationsSeedMultiplier": [1.2, 1.2],
                            "_movementSeedMultiplier": [1.5, 1.5]})");
        Content::Define("configs/zombies/animations/walker.json",
                        R"({"$type": "ZombieAnimationLibrary", "_overrideControllers": ["animators/zombie"]})");
        ZombieMovementTest::SetUp();
    }
};

TEST_F(ZombieLivesTest, EachLifeOfAPooledZombieWalksAlike) {
    std::vector<float> speeds;
    Ref<Zombie> first;
    for (int life = 0; life < 2; ++life) {
        Zombie& zombie = Stand("boy", {0, 0, 14});
        // In the first life there is nothing to compare with. In the second, another instance
        // would make the speed comparison pointless, so the test stops there.
        if (first) ASSERT_EQ(&zombie, first.Get()) << "the pool gives the same zombie back";
        first = zombie;
        zombie.SetWaiting(false);
        zombie.ZombieFollower().AddPoint(*PointAt({0, 0, 0}));
        // The first second lets the zombie get up to speed, and the distance covered in the next
        // one is its speed in units per second.
        RunSeconds(1);
        const Vector3 from = zombie.Position();
        RunSeconds(1);
        speeds.push_back(Math::Distance(zombie.Position(), from));
        Animator& animator = *zombie.GetComponentInChildren<Animator>();
        EXPECT_FLOAT_EQ(animator.GetFloat("SpeedMultiplier"), 1.2f);
        // The movement multiplier is built on the animation one: 1.2 times 1.5 is 1.8. If the
        // second life multiplied onto the values of the first, this would grow.
        EXPECT_FLOAT_EQ(animator.GetFloat("MovementSpeedMultiplier"), 1.8f);
        Shoot(zombie, "Hips", 1e4f);
        // Long enough for the body to fade and go back to the pool, from which the next Stand
        // takes it.
        RunSeconds(4.2f);
    }
    EXPECT_NEAR(speeds[1], speeds[0], 0.02f) << speeds[0] << " against " << speeds[1];
}

} // namespace
