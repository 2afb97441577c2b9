/*
 * Checks the slow motion that follows the deciding shot of a sniper level: what starts it, how it
 * holds back the win, and that time and camera return to their former state. Enter starts the
 * level and records that state; a test then announces a shot and plans hits that land a little
 * later. Whether the slow motion starts is settled while the hits are being planned, so tests can
 * check it without running a frame. ExpectAllIsBack compares with what Enter recorded and is
 * meaningful only after it.
 */
#include "engine/render/camera.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "player/actor/arms_actor.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"
#include "ui/presentation_test.h"
#include "ui/slow_motion/slow_motion_bullet.h"
#include "ui/slow_motion/slow_motion_configs.h"
#include "ui/slow_motion/slow_motion_player.h"

using testing::ElementsAre;

namespace {

constexpr float LETHAL = 1000;

class SlowMotionTest : public PresentationTest {
protected:
    void Enter(const std::string& levelType = "Sniper") {
        PlayWith({}, levelType);
        Player().PlayingStateChanged.Add(this, [this](bool isPlaying) { changes.push_back(isPlaying); });
        _cameraParent = CameraParent();
        _stepLength = Time::StepLength();
    }

    ui::SlowMotionPlayer& Player() { return Resolve<ui::SlowMotionPlayer>(); }

    void AnnounceShot() {
        const std::array directions{Math::Forward};
        // Reports a launch from the camera without firing the gun, so the hits are exactly those
        // the test plans.
        GameProbe::Actor()->Gun()->Launcher().Launched(Camera::Main()->GetTransform().Position(), directions, 60);
    }

    void DoomAll(float delay) {
        for (enemies::Zombie* zombie : Zombies()) PlanHit(*zombie, LETHAL, delay);
    }

    void ExpectAllIsBack() {
        // Exactly one start and one end: a second start, or an end reported twice, fails here.
        EXPECT_THAT(changes, ElementsAre(true, false));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FLOAT_EQ(Time::StepLength(), _stepLength);
        EXPECT_EQ(CountLive<ui::SlowMotionBullet>(), 0);
        EXPECT_EQ(CameraParent(), _cameraParent);
    }

    std::vector<bool> changes;

private:
    static std::string CameraParent() { return Camera::Main()->GetObject().Path(); }

    std::string _cameraParent;
    float _stepLength = 0;
};

TEST_F(SlowMotionTest, TheLastKillIsFollowedAndTheWinWaitsForIt) {
    Enter();
    AnnounceShot();
    PlanHit(*Zombies()[0], LETHAL, 0.25f);
    // Two hits of half the health each. After the first, one zombie would still survive, so
    // nothing may start; the second dooms the last one and starts the slow motion at once.
    const float half = Zombies()[1]->CurrentHealth() / 2;
    PlanHit(*Zombies()[1], half, 0.25f);
    EXPECT_FALSE(Player().IsPlaying());
    PlanHit(*Zombies()[1], half, 0.25f);
    ASSERT_TRUE(Player().IsPlaying());

    const float flight = Assets::Load<ui::SlowMotionPlayerConfig>("configs/slow_motion/timing").BulletFlyDuration;
    // The 0.25 seconds until the hit are stretched over the whole flight: a flight of 2 seconds
    // would give a scale of 0.125.
    EXPECT_NEAR(Time::Scale(), 0.25f / flight, 1e-4f);
    // Stops 0.2 seconds short of the impact, when both zombies must still live; the next 0.4
    // seconds carry the run past it.
    RunSeconds(flight - 0.2f);
    EXPECT_EQ(Zombies().size(), 2u);
    RunSeconds(0.4f);
    EXPECT_TRUE(Zombies().empty());
    // All enemies are dead, yet the run stays open until the slow motion is over.
    EXPECT_TRUE(GameProbe::IsRunActive());

    ASSERT_TRUE(RunUntil([this] { return !Player().IsPlaying(); }));
    ExpectAllIsBack();
    EXPECT_TRUE(PlayUntil([] { return Views::IsVisible("Game/Win"); }, 30));
}

TEST_F(SlowMotionTest, ALevelCompletedInFlightIsWonOnceItEnds) {
    Enter();
    AnnounceShot();
    DoomAll(0.25f);
    // The level is completed while the bullet flies. The win must not be lost, only put off until
    // the playback ends.
    Levels().CurrentLevelSegment()->ForceCompleteCheckpoint();
    EXPECT_TRUE(GameProbe::IsRunActive());

    ASSERT_TRUE(RunUntil([this] { return !Player().IsPlaying(); }));
    EXPECT_FALSE(GameProbe::IsRunActive());
    EXPECT_TRUE(RunUntil([] { return Views::IsVisible("Game/Win"); }));
}

TEST_F(SlowMotionTest, StoppingInFlightPutsEverythingBack) {
    Enter();
    AnnounceShot();
    DoomAll(0.25f);
    RunSeconds(0.5f);
    EXPECT_EQ(CountLive<ui::SlowMotionBullet>(), 1);
    Player().Stop();
    RunSeconds(0.1f);
    ExpectAllIsBack();
}

TEST_F(SlowMotionTest, APauseHoldsEitherPhaseAndTimeStillComesBack) {
    Enter();
    AnnounceShot();
    DoomAll(0.25f);
    const float flight = Assets::Load<ui::SlowMotionPlayerConfig>("configs/slow_motion/timing").BulletFlyDuration;
    // The first pause falls into the flight. The second comes a full flight later, so the bullet
    // has landed and the phase after the impact is tested.
    for (const float secondsPlayed : {0.3f, flight}) {
        RunSeconds(secondsPlayed);
        const float scale = Time::Scale();
        Views::Show("Common/Settings");
        RunFrames();
        const Vector3 eye = Camera::Main()->GetTransform().Position();
        RunSeconds(5);
        EXPECT_TRUE(Player().IsPlaying());
        // The camera must stand still for the whole pause, though the slow motion counts as
        // playing.
        EXPECT_EQ(Camera::Main()->GetTransform().Position(), eye);
        Views::Hide("Common/Settings");
        // Hiding the settings must restore the slowed scale of this phase, not the normal scale of
        // 1.
        EXPECT_FLOAT_EQ(Time::Scale(), scale);
    }
    ASSERT_TRUE(RunUntil([this] { return !Player().IsPlaying(); }));
    ExpectAllIsBack();
}

TEST_F(SlowMotionTest, AHitThatIsAlreadyDueStartsNothing) {
    Enter();
    AnnounceShot();
    // With no delay the hits are due at once, which leaves no flight to follow.
    DoomAll(0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SlowMotionTest, AKillWithoutAShotStartsNothing) {
    Enter();
    DoomAll(0.25f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SlowMotionTest, TheBotAimsThroughTheScopeAndItsLastShotIsFollowed) {
    Enter();
    ASSERT_TRUE(PlayUntil([] { return Inspector::FindVisible("Lens") != nullptr; }, 10));
    ASSERT_TRUE(PlayUntil([] { return Views::IsVisible("Game/Win"); }, 60));
    ExpectAllIsBack();
}

TEST_F(SlowMotionTest, OnlySniperLevelsHaveIt) {
    // The steps are the same as in the sniper tests, so only the type of the level can account for
    // the difference.
    Enter("Raid");
    AnnounceShot();
    DoomAll(0.25f);
    EXPECT_TRUE(changes.empty());
}

} // namespace
