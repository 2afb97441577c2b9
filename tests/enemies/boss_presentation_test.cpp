/*
 * Follows the scene in which the camera leaves the player to show a boss, from its start to the
 * fight after it, and counts how often it is recorded as shown. Each test begins in a level with
 * two checkpoints; killing the bystander at the first sends the player on to the second, where the
 * boss waits with a boy. The record outlives a reload of the level, which is what the tests of a
 * retry rest on. A derived fixture swaps the config, so that the record depends on the boss's
 * death instead of the scene's start.
 */
#include "arena_test.h"

#include "enemies/boss/boss_presentation_controller.h"
#include "enemies/boss/boss_presentation_data.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/camera/actor_camera.h"

using namespace enemies;

namespace {

class BossPresentationTest : public ArenaTest {
protected:
    void SetUp() override {
        Enter(R"("children": [{"template": "levels/parts/checkpoint", "position": [-3, 0, 2],
            "patch": {"FirePoint": {"children": [{"template": "bosses/slender"}]}},
            "children": [{"template": "levels/zombies/slender", "position": [0, 0, 10]},
                         {"template": "levels/zombies/boy", "position": [2, 0, 8]}]}])",
              2);
    }

    bool IsPresenting() { return Resolve<BossPresentationController>().IsActive(); }
    static Transform& Eye() { return GameProbe::Actor()->GetActorCamera().GetTransform(); }

    // The living zombie in front of the list is the bystander, whose death opens the way. The
    // result tells whether the scene began within 5 seconds; false is a valid outcome, which the
    // retry test expects.
    bool ApproachTheBoss() {
        Shoot(*GameProbe::LivingZombies().front(), "Hips", 100);
        return RunUntil([&] { return IsPresenting(); }, 5);
    }

    // Takes the first active zombie of that id. One has to exist, as the result of the search is
    // dereferenced directly.
    static Zombie& Find(EZombieId id) {
        const auto zombies = ActiveInScene<Zombie>();
        return **std::ranges::find(zombies, id, &Zombie::ZombieId);
    }
};

TEST_F(BossPresentationTest, TheCameraFliesToTheBossAndBackWhileTheFightWaits) {
    // The camera changes its parent for the flight, so the parent is noted beforehand to tell
    // whether it has been handed back.
    const Transform* home = Eye().Parent();
    ASSERT_TRUE(ApproachTheBoss());
    // With the default config the scene counts as completed as soon as it starts.
    EXPECT_EQ(BossPresentationData::GetPresentationCompletedCount(EZombieId::SLENDER), 1);
    Zombie& boss = Find(EZombieId::SLENDER);
    Zombie& boy = Find(EZombieId::BOY);
    const Vector3 stoppedAt = boy.Position();

    RunSeconds(3);
    EXPECT_TRUE(boss.IsScreaming() && boy.IsAfraid());
    // The boy's place was noted at the start of the scene, so 3 seconds later any walking would
    // show.
    EXPECT_LT(Math::Distance(boy.Position(), stoppedAt), 0.05f);
    EXPECT_LT(Math::Distance(Eye().Position(), boss.Position()), 4.5f);
    EXPECT_LT(Math::Angle(Eye().Forward(), PartOf(boss, "Chest").Position() - Eye().Position()), 15);

    ASSERT_TRUE(RunUntil([&] { return !IsPresenting(); }));
    EXPECT_EQ(Eye().Parent(), home);
    EXPECT_TRUE(boss.IsAlive() && !boss.IsScreaming() && !boy.IsAfraid());
    // The boss has to take up its route again after the scene. The player is healed meanwhile, as
    // the approach may take up to 15 seconds of fighting.
    EXPECT_TRUE(
        EndureUntil([&] { return Math::Distance(boss.Position(), GameProbe::Actor()->Position()) < 2.3f; }, 15));
}

TEST_F(BossPresentationTest, UnloadingEndsItAndTheRetryHasNone) {
    const Transform* home = Eye().Parent();
    ASSERT_TRUE(ApproachTheBoss());
    RunSeconds(1);
    Reload();
    EXPECT_FALSE(IsPresenting());
    EXPECT_EQ(Eye().Parent(), home);

    StartRun();
    // The scene was counted when it first began, although it was cut short after a second, so this
    // waits out the full 5 seconds in vain.
    EXPECT_FALSE(ApproachTheBoss());
    EXPECT_EQ(BossPresentationData::GetPresentationCompletedCount(EZombieId::SLENDER), 1);
}

class BossPresentationAfterKillTest : public BossPresentationTest {
protected:
    void SetUp() override {
        // Has to be defined before the base SetUp, which launches the game that reads it.
        Content::Define("configs/bosses/presentation.json", R"({"$type": "BossPresentationConfig",
            "_zombieIds": ["SLENDER"], "_isRepresentIfLose": true})");
        BossPresentationTest::SetUp();
    }
};

TEST_F(BossPresentationAfterKillTest, OnlyTheBossDyingCountsItAsShown) {
    ASSERT_TRUE(ApproachTheBoss());
    RunSeconds(1);
    Reload();
    // The scene did begin, but the boss survived, so nothing is recorded and the retry shows it
    // again.
    EXPECT_EQ(BossPresentationData::GetPresentationCompletedCount(EZombieId::SLENDER), 0);

    StartRun();
    ASSERT_TRUE(ApproachTheBoss());
    ASSERT_TRUE(RunUntil([&] { return !IsPresenting(); }));
    // Far more damage than the 100 used on ordinary zombies, so that a single shot kills the boss.
    Shoot(Find(EZombieId::SLENDER), "Chest", 1e4f);
    EXPECT_EQ(BossPresentationData::GetPresentationCompletedCount(EZombieId::SLENDER), 1);
}

} // namespace
