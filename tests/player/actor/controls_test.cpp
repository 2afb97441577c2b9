/*
 * Checks what a finger does to the actor: firing, looking, aiming and, on sniper levels, raising
 * the scope. Touches are fed as shares of the screen or at a button's own point, and the outcome
 * is read from the gun's clip, the aim controller and the camera. Most tests use a quiet run. The
 * sniper fixture builds on the general one by loading a sniper level before it starts that run,
 * because there holding aims and lifting fires.
 */
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/inspector.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/segments/level_segment.h"
#include "player/actor/actor_test.h"
#include "player/camera/actor_camera.h"
#include "player/camera/camera_move.h"
#include "player/controls/actor_aim_controller.h"
#include "player/moving/actor_moving.h"
#include "player/moving/actor_rotating.h"
#include "player/weapons/configs/gun_fov_config.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"
#include "ui/hud/ui_game_sniper_view.h"

namespace player {
namespace {

using enum ETouchPhase;

class ControlsTest : public ActorTest {
protected:
    static WeaponClip& Clip() { return Player().Gun()->Clip(); }
    // Worked out from what is missing in the clip: 30 in the magazine and 28 left give 2. A reload
    // brings it back to 0, so it must be read before one.
    static int RoundsFired() { return Clip().MagazineSize() - Clip().CurrentAmmoCount(); }
    static bool IsAiming() { return Player().AimController().IsAiming(); }
    // Tells whether the camera's culling mask still takes in the gun's layer, which it does not
    // while the sniper scope is up.
    static bool IsGunDrawn() {
        return Player().GetActorCamera().CullingMask().Contains(Player().Gun()->GetObject().GetLayer());
    }
};

TEST_F(ControlsTest, AFingerIsTheTriggerOnlyDuringARun) {
    Finger(Began, {0.5f, 0.95f});
    EXPECT_FALSE(Player().Gun()->IsTriggered());
    // Ends the menu's touch, so the run below starts with no finger down.
    Finger(Canceled);

    StartQuietRun();
    Finger(Began);
    EXPECT_TRUE(Player().Gun()->IsTriggered());
    application->SetFocus(false);
    EXPECT_FALSE(Player().Gun()->IsTriggered());
    application->SetFocus(true);
    Finger(Ended);

    Finger(Began);
    EXPECT_TRUE(Player().Gun()->IsTriggered());
    // The finger is still down here: the end of the run has to release the trigger by itself.
    Resolve<game::GameLevelFinisherController>().StopWithLose();
    EXPECT_FALSE(Player().Gun()->IsTriggered());
}

TEST_F(ControlsTest, TapsThatLandOnStartDoNotCarryIntoTheRun) {
    const Vector2 start = *Inspector::ScreenPointOf(*Inspector::FindVisible("Start"));
    // Taps that come in within one slow frame are handed on a frame apart, the later ones after the menu has gone.
    for (int tap = 0; tap < 12; ++tap) Input::FeedTap(start);
    RunSeconds(1);
    ASSERT_TRUE(GameProbe::IsRunActive());
    EXPECT_EQ(RoundsFired(), 0);

    // A fresh touch does fire, which shows that the zero above comes from the ignored taps and not
    // from a gun that cannot shoot.
    Finger(Began);
    Finger(Ended);
    RunSeconds(0.5f);
    EXPECT_GT(RoundsFired(), 0);
}

TEST_F(ControlsTest, AFingerHeldOnStartNeitherLooksNorFiresOnceTheMenuHasGone) {
    const Vector2 start = *Inspector::ScreenPointOf(*Inspector::FindVisible("Start"));
    Input::FeedTap(start);
    // This second touch begins while Start is still there and is held as the menu goes. It must
    // stay without effect until it is lifted, moves included.
    Input::FeedTouch(Began, start);
    RunSeconds(1);
    ASSERT_TRUE(GameProbe::IsRunActive());
    for (const float x : {0.6f, 0.7f, 0.8f}) Finger(Moved, {x, 0.3f});
    EXPECT_EQ(OfActor<ActorRotating>().LastLookInputDelta(), Vector2(0));
    Finger(Ended);
    RunSeconds(0.5f);
    EXPECT_EQ(RoundsFired(), 0);
}

TEST_F(ControlsTest, ASwipeAcrossTheScreenReachesTheSides) {
    StartQuietRun();
    const CameraMove& look = OfActor<CameraMove>();
    Finger(Began, {0.05f, 0.3f});
    Finger(Moved, {0.95f, 0.3f});
    // A swipe over 0.9 of the width has to turn the view about 72 degrees away from its centre,
    // with 5 degrees allowed either way.
    EXPECT_NEAR(look.LookAngles().y - look.Center().y, 72, 5);
}

TEST_F(ControlsTest, AimingZoomsAndIsEndedByTheReloadOnTheWayToTheNextCheckpoint) {
    LoadLevel();
    StartQuietRun();
    const float hip = Player().GetActorCamera().FieldOfView();
    Player().AimController().TryChangeAim();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Player().GetActorCamera().FieldOfView(), hip * Player().Gun()->Config().FOVConfig().AimFOVFactor());
    EXPECT_TRUE(IsGunDrawn());

    Finger(Began);
    RunSeconds(0.3f);
    Finger(Ended);
    RunSeconds(0.5f);
    // Rounds must be missing before the walk begins, so that the reload has something to fill.
    ASSERT_GT(RoundsFired(), 0);
    Segment().ForceCompleteCheckpoint();
    EXPECT_TRUE(Clip().IsReloading());
    EXPECT_FALSE(IsAiming());
    // Asking for the aim again during the reload must be refused, or the zoom would return on the
    // way.
    Player().AimController().TryChangeAim();
    EXPECT_FALSE(IsAiming());
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Player().GetActorCamera().FieldOfView(), hip);
}

TEST_F(ControlsTest, TheNextLevelStartsLookingPastTheSights) {
    LoadLevel();
    StartQuietRun();
    const float hip = Player().GetActorCamera().FieldOfView();
    const float hipSensitivity = OfActor<CameraMove>().Sensitivity();
    Player().AimController().TryChangeAim();
    RunSeconds(1);
    // The run is lost while still aiming, so the zoom and the lowered sensitivity must not carry
    // over into the next level.
    Resolve<game::GameLevelFinisherController>().StopWithLose();

    LoadLevel();
    StartQuietRun();
    RunSeconds(1);
    EXPECT_FALSE(IsAiming());
    EXPECT_FLOAT_EQ(Player().GetActorCamera().FieldOfView(), hip);
    EXPECT_FLOAT_EQ(OfActor<CameraMove>().Sensitivity(), hipSensitivity);
    // A single change has to bring the aim up, which shows that the state was really reset and not
    // just hidden.
    Player().AimController().TryChangeAim();
    EXPECT_TRUE(IsAiming());
}

TEST_F(ControlsTest, OnlyASniperLevelHandsTheScopeToTheDriverAsItLoads) {
    Graphics::Draw();
    // The raid goes first, since a scope already handed over for the sniper level could still be
    // on the driver afterwards.
    for (const auto& [type, isReady] : {std::pair{"Raid", false}, {"Sniper", true}}) {
        SCOPED_TRACE(type);
        LoadLevel(fmt::format(R"("_levelType": "{}")", type));
        EXPECT_EQ(Assets::Load<Texture>("textures/screens/scope.png").IsOnDriver(), isReady);
    }
}

class SniperTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        LoadLevel(R"("_levelType": "Sniper")");
        StartQuietRun();
    }
};

TEST_F(SniperTest, HoldingRaisesTheScopeAndLiftingFiresOnce) {
    Finger(Began);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsAiming());
    EXPECT_FALSE(IsGunDrawn());
    EXPECT_EQ(RoundsFired(), 0);

    Finger(Ended);
    // Read soon after the lift, while the scope is still up; two seconds later it must be down
    // with no further round gone.
    RunSeconds(0.1f);
    EXPECT_EQ(RoundsFired(), 1);
    EXPECT_TRUE(IsAiming());
    RunSeconds(2);
    EXPECT_EQ(RoundsFired(), 1);
    EXPECT_FALSE(IsAiming());
    EXPECT_TRUE(IsGunDrawn());
}

TEST_F(SniperTest, TheAimButtonIsGoneUntilTheNextRaid) {
    EXPECT_FALSE(Inspector::FindVisible("Aim"));
    Tap("Restart");
    RunSeconds(1);
    GoToMenu();
    LoadLevel();
    StartQuietRun();
    EXPECT_TRUE(Inspector::FindVisible("Aim"));
}

TEST_F(SniperTest, AQuickTapOrATouchOutsideTheAimAreaFiresNothing) {
    Finger(Began);
    // The finger is lifted before it has been held long enough to raise the scope, so there is no
    // shot to release either.
    Finger(Ended);
    EXPECT_FALSE(IsAiming());

    Transform& area = *Resolve<ui::UIGameSniperView>().GetTransform().Find("AimArea");
    area.GetObject().GetComponent<RectTransform>()->SetSizeDelta({0, -800});
    RunFrames();
    Finger(Began, {0.3f, 0.87f});
    // With no place given the finger moves to {0.5, 0.3}. A touch that began outside the area must
    // not raise the scope by moving there.
    Finger(Moved);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsAiming());
    Finger(Ended);
    RunSeconds(0.5f);
    EXPECT_EQ(RoundsFired(), 0);
    EXPECT_TRUE(IsGunDrawn());
}

TEST_F(SniperTest, AScopeThatComesDownAfterTheWalkHasBegunStillEndsTheZoom) {
    Finger(Began);
    RunSeconds(0.5f);
    Finger(Ended);
    // The walk starts while the scope is still up from the shot, so lowering it has to work with
    // the actor already moving.
    OfActor<ActorMoving>().Move(Player().Position() + Math::Forward, 3);
    RunSeconds(1);
    EXPECT_FALSE(IsAiming());
}

TEST_F(SniperTest, AFingerHeldOnTheWayGetsItsScopeOnArrival) {
    Segment().ForceCompleteCheckpoint();
    Finger(Began);
    EXPECT_FALSE(IsAiming());
    // The finger stays down for the whole walk. Once the aim comes up the actor must have stopped,
    // so the scope waited for the arrival.
    ASSERT_TRUE(RunUntil(IsAiming, 30));
    EXPECT_FALSE(OfActor<ActorMoving>().IsRunning());
}

} // namespace
} // namespace player
