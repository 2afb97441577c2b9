/*
 * Measures how far the camera's springs push it while the player stands, walks, reloads or is
 * shaken. Watch runs frames for a span and keeps the largest shift and turn of the camera point,
 * and the tests hold these peaks against bounds. Peaks are used because a shake swings back, so a
 * look at the end alone could miss it.
 */
#include "player/camera/camera_physic.h"

#include "game/segments/level_segment.h"
#include "player/actor/actor_test.h"
#include "player/explosions/base_explosion_config.h"
#include "player/explosions/explosions_system.h"
#include "player/loadout/player_guns_controller.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace player {
namespace {

class CameraPhysicTest : public ActorTest {
protected:
    /// The furthest that the springs take the camera from its rest, in metres and degrees.
    struct Swing {
        float shift = 0;
        float turn = 0;
    };

    // Local position and rotation are compared with zero and identity, so a move of the parent
    // does not count. Time goes in whole frames, and the last may run past the span.
    Swing Watch(float seconds) {
        const Transform& point = OfActor<CameraPhysic>().CameraPoint();
        Swing swing;
        for (float watched = 0; watched < seconds; watched += FRAME) {
            RunFrames();
            swing.shift = Math::Max(swing.shift, Math::Length(point.LocalPosition()));
            swing.turn = Math::Max(swing.turn, Math::Angle(point.LocalRotation(), Math::Identity));
        }
        return swing;
    }

    // The blast lies along the world's forward axis from the player, whichever way the view
    // points.
    Swing WatchExplosionAt(float distance) {
        const auto& barrel = Assets::Load<BaseExplosionConfig>("configs/explosions/barrel");
        Resolve<ExplosionsSystem>().Exploded(barrel, Player().Position() + Math::Forward * distance);
        return Watch(2);
    }
};

TEST_F(CameraPhysicTest, StandingKeepsTheAimSteadyAndWalkingBobsGently) {
    EXPECT_LT(Watch(10).turn, 0.5f);
    // Completing the checkpoint sets the player walking.
    Segment().ForceCompleteCheckpoint();
    const Swing walking = Watch(2);
    EXPECT_GT(walking.shift, 0.02f);
    EXPECT_LT(walking.shift, 0.1f);
    EXPECT_LT(walking.turn, 2);
}

TEST_F(CameraPhysicTest, AnExplosionShakesTheHarderTheNearerItIs) {
    const float near = WatchExplosionAt(3).turn;
    const float acrossTheStreet = WatchExplosionAt(12).turn;
    EXPECT_GT(near, acrossTheStreet);
    EXPECT_GT(acrossTheStreet, 1);
    EXPECT_LT(near, 6);
    EXPECT_LT(WatchExplosionAt(80).turn, 0.5f);
}

TEST_F(CameraPhysicTest, AShakeEventIsFeltOnlyWithinItsRadius) {
    CameraPhysic& physic = OfActor<CameraPhysic>();
    const Vector3 source = physic.CameraPoint().Position() + Math::Forward * 5.0f;
    // The source is 5 m away, so a radius of 4.9 stops just short and one of 10 reaches the
    // camera. The last value is 30 both times, which leaves the radius to decide.
    physic.OnShakeEvent({source, 4.9f, 30});
    EXPECT_LT(Watch(1).turn, 0.5f);
    physic.OnShakeEvent({source, 10, 30});
    EXPECT_GT(Watch(1).turn, 1);
}

TEST_F(CameraPhysicTest, AShakeOutlivesTheSettingsThatStartedIt) {
    auto settings = std::make_unique<CameraShakeSettings>();
    settings->RotationAmplitude = Vector3(0.2f);
    // DoShake must take what it needs during the call: the settings are overwritten and then freed
    // before the first frame runs.
    OfActor<CameraPhysic>().DoShake(*settings, 1);
    *settings = {};
    settings.reset();
    EXPECT_GT(Watch(1).turn, 1);
}

TEST_F(CameraPhysicTest, AReloadNudgesTheViewLaterUnlessTheGunIsChanged) {
    const float atRest = Watch(2).turn;
    auto& kicks = Player().Gun()->WeaponInfo().Reloading.ReloadLoopCamForces;
    // The list is replaced in the gun's own info through the reference. Its one kick is due 0.5 s
    // into the reload, so the first 0.4 s stay calm and the turn comes in the span after.
    kicks = {{0.5f, {{2, 0, 0}}}};

    Player().Gun()->Clip().ReloadingStarted();
    EXPECT_LT(Watch(0.4f).turn, atRest + 0.5f);
    EXPECT_GT(Watch(2).turn, atRest + 2);

    Player().Gun()->Clip().ReloadingStarted();
    // The same gun is passed, so the announcement alone has to drop the kick that is still
    // waiting.
    OfActor<PlayerGunsController>().GunChanged(*Player().Gun());
    EXPECT_LT(Watch(1).turn, atRest + 0.5f);
}

} // namespace
} // namespace player
