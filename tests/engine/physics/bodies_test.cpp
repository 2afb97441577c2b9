/*
 * Checks how rigid bodies, joints, triggers and character controllers behave as simulated time
 * passes. The tests spawn objects from JSON, act on them, let frames run and compare poses within
 * a tolerance. SpawnFloor puts the floor's top at height 0, so a unit box at rest has its centre
 * at 0.5, which several tests look for.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "support/engine_test.h"

namespace {

class BodiesTest : public EngineTest {
protected:
    static constexpr float STEP = FRAME;

    GameObject& SpawnFloor() { return Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"_size": [40, 1, 40]}})"); }
    // The fields go inside the braces of the Rigidbody, so they must be JSON members parted by
    // commas, or nothing. Doubled braces are how fmt writes a single one.
    Rigidbody& SpawnBody(Vector3 position, std::string_view fields = "") {
        GameObject& object = Spawn(fmt::format(R"({{"BoxCollider": {{}}, "Rigidbody": {{{}}}}})", fields));
        object.GetTransform().SetPosition(position);
        return *object.GetComponent<Rigidbody>();
    }
};

TEST_F(BodiesTest, ABodyLandsOnceSleepsAndFallsWhenTheFloorGoes) {
    GameObject& floor = SpawnFloor();
    Rigidbody& body = SpawnBody({0, 2, 0});
    int landings = 0;
    body.CollisionEntered.Add(this, [&](const Collision& collision) {
        EXPECT_EQ(&collision.collider->GetObject(), &floor);
        EXPECT_GT(collision.normal.y, 0.9f);
        ++landings;
    });
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
    EXPECT_NEAR(body.Position().y, 0.5f, 0.02f);
    EXPECT_EQ(landings, 1);
    floor.SetActive(false);
    RunSeconds(1);
    EXPECT_LT(body.Position().y, -3);
}

TEST_F(BodiesTest, ForcesGivenRightAfterActivationHoldInEachMode) {
    // With a mass of 2, a force of 10 acts for one step and gives 10 * STEP / 2, while an impulse
    // of 10 gives 5 at once.
    const std::pair<EForceMode, float> cases[] = {{EForceMode::Force, 10 * STEP / 2}, {EForceMode::Impulse, 5}};
    for (const auto& [mode, speed] : cases) {
        Rigidbody& body = SpawnBody(Math::Zero, R"("_mass": 2, "_useGravity": false, "_isKinematic": true)");
        // Given while the body is kinematic, this push has to be lost; as an impulse it would
        // otherwise add 49.5 to the speed.
        body.AddForce({99, 0, 0}, mode);
        body.SetKinematic(false);
        body.AddForce({10, 0, 0}, mode);
        RunSeconds(0.2f);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-3f) << EnumName(mode);
        body.GetObject().Destroy();
    }
}

TEST_F(BodiesTest, AnExplosionFallsOffUnlessItsRadiusIsZero) {
    // The explosion is measured to the box's nearest face at x = 2, not to its centre at 2.5.
    // Radius 4 leaves 1 - 2/4 of the 8, which is 4; radius 1 doesn't reach; radius 0 means no
    // falloff.
    for (const auto& [radius, speed] : {std::pair{0.0f, 8.0f}, {4.0f, 4.0f}, {1.0f, 0.0f}}) {
        Rigidbody& body = SpawnBody({2.5f, 0, 0});
        body.AddExplosionForce(8, Math::Zero, radius, 0, EForceMode::Impulse);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-3f) << radius;
    }
}

TEST_F(BodiesTest, MovesAddUpStopAtWallsAndKeepFrozenAxes) {
    SpawnFloor();
    Spawn(R"({"position": [0, 1, 3.5], "BoxCollider": {"_size": [4, 2, 1]}})");
    Rigidbody& body = SpawnBody({0, 0.5f, 0}, R"("_freezeRotation": ["X", "Z"])");
    const auto walk = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            body.MovePosition(body.Position() + Vector3{0, 0, 0.01f});
            RunFrames(1, 1.0f / 200);
        }
    };
    walk(100);
    EXPECT_NEAR(body.Position().z, 1, 0.01f);
    walk(400);
    // The wall's face is at z = 3 and the box reaches 0.5 ahead of its centre, so it stops at 2.5.
    // Unhindered it would get to 5.
    EXPECT_NEAR(body.Position().z, 2.5f, 0.1f);
    body.MoveRotation(Math::Euler(30, 90, 0));
    EXPECT_LT(Math::Angle(body.Rotation(), Math::Euler(0, 90, 0)), 0.1f);
}

TEST_F(BodiesTest, IgnoredLayersPassThroughEachOther) {
    Global<PhysicsWorld>().IgnoreCollisions(LayerMask::Of({"Debris"}), LayerMask::Of({"Default"}));
    SpawnFloor();
    Rigidbody& body = SpawnBody({0, 0.5f, 0});
    RunSeconds(2);
    // The body has had two seconds to settle, so the new layer must undo a contact that already
    // holds.
    body.GetObject().SetLayer(Layers::Index("Debris"));
    RunSeconds(1);
    EXPECT_LT(body.Position().y, -3);
}

TEST_F(BodiesTest, APoseThatIsNotANumberHarmsNoOtherBody) {
    SpawnFloor();
    Rigidbody& broken = SpawnBody({0, 0.5f, 0});
    Rigidbody& other = SpawnBody({0, 1.5f, 0});
    RunFrames(5);
    broken.AddForce(Vector3{NAN});
    broken.GetTransform().SetPosition(Vector3{NAN});
    Spawn(R"({"BoxCollider": {}})").GetTransform().SetLocalScale(Vector3{NAN});
    RunSeconds(2);
    // The other body began on top of the broken one. Reaching 0.5 means that it fell into the
    // place the broken one no longer fills.
    EXPECT_NEAR(other.Position().y, 0.5f, 0.02f);
    broken.GetTransform().SetPose({5, 3, 0}, Math::Identity);
    RunSeconds(2);
    EXPECT_NEAR(broken.Position().y, 0.5f, 0.02f);
}

TEST_F(BodiesTest, AJointAddedAtRunTimeHoldsLetsGoAndHoldsAgain) {
    Rigidbody& hook = SpawnBody({0, 5, 0}, R"("_isKinematic": true)");
    Rigidbody& weight = SpawnBody({0, 4, 0});
    auto& joint = weight.GetObject().AddComponent<CharacterJoint>();
    // The second life connects the same joint again after it was let go, with the weight put back
    // 1 below the hook.
    for (int life = 0; life < 2; ++life) {
        weight.GetTransform().SetPosition({0, 4, 0});
        weight.SetVelocity(Math::Zero);
        joint.SetConnectedBody(&hook);
        RunSeconds(1);
        EXPECT_NEAR(weight.Position().y, 4, 0.02f);
        joint.SetConnectedBody(nullptr);
        RunSeconds(1);
        EXPECT_LT(weight.Position().y, 1);
    }
    joint.SetConnectedBody(&hook);
    RunFrames(3);
    hook.GetObject().Destroy();
    RunFrames(3);
}

TEST_F(BodiesTest, AJointBendsOnlyWithinItsLimits) {
    Transform& rig = Spawn(R"({"children": [
        {"name": "Thigh", "position": [0, 5, 0], "Rigidbody": {"_isKinematic": true}, "SphereCollider": {}},
        {"name": "Shin", "Rigidbody": {"_useGravity": false}, "BoxCollider": {},
         "CharacterJoint": {"_connectedBody": "Thigh", "_bendLimits": [-10, 60]}}]})")
                         .GetTransform();
    Rigidbody& shin = *rig.Find("Shin")->GetObject().GetComponent<Rigidbody>();
    for (const float limit : {60.0f, -10.0f}) {
        for (int frame = 0; frame < 120; ++frame) {
            // Set anew in each frame, so that the shin keeps pressing against its limit.
            shin.SetAngularVelocity(Math::Right * Math::Sign(limit) * 2.0f);
            RunFrames();
        }
        EXPECT_LT(Math::Angle(shin.Rotation(), Math::Euler(limit, 0, 0)), 4);
    }
}

TEST_F(BodiesTest, ATriggerReportsABodyPassingThrough) {
    Collider& trigger = *Spawn(R"({"BoxCollider": {"_isTrigger": true}})").GetComponent<Collider>();
    // This box spans x from 0.4 to 1.4 and overlaps the trigger from the start, yet it must not be
    // heard. The falling body spans -1.2 to -0.2 and passes it by.
    Spawn(R"({"position": [0.9, 0, 0], "BoxCollider": {"_size": [1, 0.1, 0.1]}, "layer": "Effects"})");
    SpawnBody({-0.7f, 2, 0});
    std::string heard;
    trigger.TriggerEntered.Add(this, [&] { heard += "in "; });
    trigger.TriggerExited.Add(this, [&] { heard += "out "; });
    RunSeconds(2);
    EXPECT_EQ(heard, "in out ");
}

TEST_F(BodiesTest, ACharacterClimbsGentleSlopesOnlyAndReportsItsContacts) {
    SpawnFloor();
    for (const auto& [slope, canClimb] : {std::pair{30, true}, {60, false}}) {
        GameObject& ramp = Spawn(R"({"position": [0, 0, 3], "BoxCollider": {"_size": [4, 0.1, 20]}})");
        ramp.GetTransform().SetEulerAngles({-slope, 0, 0});
        GameObject& object = Spawn(R"({"CharacterController": {"_center": [0, 1, 0], "_radius": 0.3}})");
        CharacterController& character = *object.GetComponent<CharacterController>();
        for (int frame = 0; frame < 100; ++frame) character.Move({0, -1, 0.06f});
        EXPECT_TRUE(character.IsGrounded());
        EXPECT_EQ(object.GetTransform().Position().y > 1, canClimb);
        EXPECT_EQ(HasFlag(character.CollisionFlags(), ECollisionFlags::Sides), !canClimb);
        EXPECT_EQ(character.Move({0, 0.5f, -0.5f}), ECollisionFlags::None);

        object.GetTransform().SetPosition({8, 0, 0});
        GameObject& roof = Spawn(R"({"position": [8, 3, 0], "BoxCollider": {}})");
        EXPECT_EQ(character.Move({0, 3, 0}), ECollisionFlags::Above);
        // The roof's underside is at 2.5 and the character's top is 2 above its position, which
        // leaves 0.5 to rise.
        EXPECT_NEAR(object.GetTransform().Position().y, 0.5f, 1e-3f);
        for (GameObject* each : {&ramp, &object, &roof}) each->Destroy();
    }
}

} // namespace
