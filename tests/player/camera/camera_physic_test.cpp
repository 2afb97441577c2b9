#include "player/camera/camera_physic.h"

#include "game/segments/level_segment.h"
#include "player/actor/actor_test.h"
#include "player/explosions/base_explosion_config.h"
#include "player/explosions/explosions_system.h"

namespace player {
namespace {

class CameraPhysicTest : public ActorTest {
protected:
    /// The furthest that the springs take the camera from its rest, in metres and degrees.
    struct Swing {
        float shift = 0;
        float turn = 0;
    };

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

    Swing WatchExplosionAt(float distance) {
        const auto& barrel = Assets::Load<BaseExplosionConfig>("configs/explosions/barrel");
        Resolve<ExplosionsSystem>().Exploded(barrel, Player().Position() + Math::Forward * distance);
        return Watch(2);
    }
};

TEST_F(CameraPhysicTest, StandingKeepsTheAimSteadyAndWalkingBobsGently) {
    EXPECT_LT(Watch(10).turn, 0.5f);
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

} // namespace
} // namespace player
