/*
 * Checks the look control and the actor camera on small objects spawned from JSON. The look tests
 * feed input to UpdateLooking and read the angles back with pitch in x and yaw in y, so a drag of
 * {4, 3} becomes a movement of {-3, 4}. The camera tests lend the camera out or change its field
 * of view, then expect it to return to where it began.
 */
#include "engine/render/camera.h"
#include "player/camera/actor_camera.h"
#include "player/camera/camera_move.h"
#include "support/engine_test.h"

namespace player {
namespace {

class CameraTest : public EngineTest {
protected:
    /// One degree for a unit of input.
    CameraMove& MakeLook(const std::string& fields = R"("_isRaw": true)") {
        GameObject& root = Spawn(
            R"({"children": [{"name": "Look", "CameraMove": {"m_LookRoot": ".", "m_PlayerRoot": "..", "m_Sensitivity": 1, )" +
            fields + "}}]}");
        CameraMove& look = *root.GetComponentInChildren<CameraMove>();
        look.RecalculateSensitivity(false);
        return look;
    }

    ActorCamera& MakeCamera() {
        return *Spawn(R"({"children": [{"name": "Eye", "Camera": {}, "ActorCamera": {"_camera": "."}}]})")
                    .GetComponentInChildren<ActorCamera>();
    }
};

TEST_F(CameraTest, DraggingRightAndUpLooksRightAndUpWithinTheWindow) {
    CameraMove& look = MakeLook();
    look.UpdateLooking({4, 3}, FRAME);
    EXPECT_EQ(look.LastMovement, Vector2(-3, 4));
    EXPECT_GT(look.GetTransform().Forward().x, 0);
    EXPECT_GT(look.GetTransform().Forward().y, 0);

    // Around a centre of 355 the window reaches 60 degrees up and 10 to the side, so a huge drag
    // stops at 295 and 365. The yaw stays at 365 and is not wrapped to 5.
    look.SetCenterLookAngles({355, 355});
    look.SetLookAngles({355, 355});
    look.UpdateLooking({1000, 1000}, FRAME);
    EXPECT_EQ(look.LookAngles(), Vector2(295, 365));
}

TEST_F(CameraTest, ARecoilBeyondTheWindowIsClampedByTheNextUpdate) {
    CameraMove& look = MakeLook();
    // MoveCamera does not clamp, so the yaw stands at 25. The next update, even without input,
    // brings it back to the window's edge at 10, a movement of -15.
    look.MoveCamera(0, 25);
    EXPECT_EQ(look.LookAngles().y, 25);
    look.UpdateLooking({0, 0}, FRAME);
    EXPECT_EQ(look.LastMovement, Vector2(0, -15));
}

TEST_F(CameraTest, SmoothingSkipsTheOldestSampleAndFavoursTheNewest) {
    CameraMove& look = MakeLook(R"("_isRaw": false)");
    // The first sample is also the oldest, so it gives no movement. The second call skips the 5
    // and yields 1.4. In the third, 1.4 weighs 2/7 against 5/7 for the newest, which is 0, and
    // that makes 0.4.
    look.UpdateLooking({5, 0}, FRAME);
    EXPECT_EQ(look.LastMovement.y, 0);
    look.UpdateLooking({1.4f, 0}, FRAME);
    EXPECT_NEAR(look.LastMovement.y, 1.4f, 1e-4f);
    look.UpdateLooking({0, 0}, FRAME);
    EXPECT_NEAR(look.LastMovement.y, 0.4f, 1e-4f);
}

TEST_F(CameraTest, ABorrowedCameraFindsItsWayHome) {
    ActorCamera& camera = MakeCamera();
    Transform* home = camera.GetTransform().Parent();
    Transform& bullet = Spawn(R"({"position": [0, 0, 9]})").GetTransform();
    Transform& head = Spawn(R"({"position": [3, 0, 0]})").GetTransform();

    camera.SetParent(&bullet, false);
    // The second loan comes on top of the first, and home must remain the original parent, not the
    // bullet. With false the camera jumps to the new parent; with true it keeps its place in the
    // world, so it is still at the bullet.
    camera.SetParent(&head, true);
    EXPECT_EQ(camera.Position(), bullet.Position());
    camera.BackParent(true);
    EXPECT_EQ(camera.GetTransform().Parent(), home);

    camera.SetParent(&head, true);
    camera.ResetParent(false);
    EXPECT_EQ(camera.GetTransform().Parent(), home);
    EXPECT_EQ(camera.Position(), home->Position());
}

TEST_F(CameraTest, TheFirstFieldOfViewIsTheDefaultUntilAnotherIsNamed) {
    ActorCamera& camera = MakeCamera();
    const float first = camera.FieldOfView();
    camera.SetFieldOfView(20);
    // Two changes in a row, because a camera that remembered just the previous value would go back
    // to 20.
    camera.SetFieldOfView(30);
    camera.ResetFieldOfView();
    EXPECT_EQ(camera.FieldOfView(), first);

    camera.SetDefaultFieldOfView(45);
    camera.ResetFieldOfView();
    EXPECT_EQ(camera.FieldOfView(), 45);
}

} // namespace
} // namespace player
