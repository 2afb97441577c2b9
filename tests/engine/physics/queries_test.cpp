/*
 * Checks the ray, sphere, overlap and closest point queries of Physics against shapes whose
 * distances can be worked out by hand. Objects are spawned mostly on the z axis, and ALONG_Z looks
 * down it from the origin. No test here runs a frame, so a query must see colliders as they stand
 * at the moment of the call.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

using QueriesTest = EngineTest;

constexpr Ray ALONG_Z{{0, 0, 0}, {0, 0, 1}};

TEST_F(QueriesTest, CastsMeetEachShapeAtItsSurface) {
    const struct {
        const char* node;
        float rayDistance;
    } cases[] = {
        {R"("BoxCollider": {"_size": [1, 1, 2]})", 4},
        {R"("BoxCollider": {"_center": [0, 0, 1]}, "scale": 2)", 6},
        {R"("BoxCollider": {"_size": [4, 1, 1]}, "rotation": [0, 90, 0])", 3},
        {R"("SphereCollider": {"_radius": 1}, "scale": [1, 2, 1])", 3},
        {R"("CapsuleCollider": {"_height": 4})", 4.5f},
        {R"("CapsuleCollider": {"_height": 4, "_direction": "Z"})", 3},
    };
    // The scaled box has its centre at 5 + 2 and half a depth of 1, hence 6. The stretched sphere
    // takes its largest scale, so its radius is 2 and the distance 3. The capsule lying along z
    // reaches 2 ahead, the upright one only its radius of 0.5.
    for (const auto& [node, rayDistance] : cases) {
        SCOPED_TRACE(node);
        GameObject& object = Spawn(fmt::format(R"({{"position": [0, 0, 5], {}}})", node));
        const RaycastHit hit = Physics::Raycast(ALONG_Z).value();
        EXPECT_NEAR(hit.distance, rayDistance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
        EXPECT_NEAR(Physics::SphereCast(ALONG_Z, 0.25f).value().distance, rayDistance - 0.25f, 1e-3f);
        EXPECT_NEAR(hit.collider->ClosestPoint(Math::Zero).z, rayDistance, 1e-3f);
        EXPECT_FALSE(Physics::Raycast(ALONG_Z, rayDistance - 0.01f));
        object.Destroy();
    }
}

TEST_F(QueriesTest, ASphereGrazesWhatARayMisses) {
    Spawn(R"({"position": [0.8, 0, 5], "BoxCollider": {}})");
    EXPECT_FALSE(Physics::Raycast(ALONG_Z));
    EXPECT_FALSE(Physics::SphereCast(ALONG_Z, 0.29f));
    const RaycastHit hit = Physics::SphereCast(ALONG_Z, 0.5f).value();
    // The box's edge is at x = 0.3, z = 4.5. A sphere of radius 0.5 touches it when its centre is
    // sqrt(0.25 - 0.09) = 0.4 short of it, at 4.1.
    EXPECT_NEAR(hit.distance, 4.1f, 1e-3f);
    EXPECT_NEAR(Math::Distance(hit.point, {0.3f, 0, 4.5f}), 0, 1e-3f);
}

TEST_F(QueriesTest, ASlantingRayGetsTheNormalOfTheFaceItStrikes) {
    Spawn(R"({"position": [0, -0.5, 60], "BoxCollider": {"_size": [10, 1, 100]}})");
    const RaycastHit hit = Physics::Linecast({0, 1.5f, 0}, {0, -1.5f, 160}).value();
    // The line falls from 1.5 to -1.5 over 160, so it crosses the top at height 0 halfway along.
    EXPECT_NEAR(hit.point.z, 80, 0.02f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
}

TEST_F(QueriesTest, StartingInsideAndBadInput) {
    Spawn(R"({"BoxCollider": {}})");
    EXPECT_FALSE(Physics::Raycast(ALONG_Z));
    // A ray ignores the box it starts in, but a sphere reports it at distance 0, even with no
    // direction or length.
    EXPECT_EQ(Physics::SphereCast(ALONG_Z, 0.1f).value().distance, 0);
    EXPECT_EQ(Physics::SphereCast({Math::Zero, Math::Zero}, 0.1f, 0).value().distance, 0);
    EXPECT_FALSE(Physics::Linecast({0, 0, -3}, {0, 0, -3}));
    EXPECT_FALSE(Physics::SphereCast({Vector3{NAN}, Math::Forward}, 1));
}

TEST_F(QueriesTest, AFullBufferKeepsTheNearestInOrder) {
    for (const int z : {9, 3, 7, 5, 11}) Spawn(fmt::format(R"({{"position": [0, 0, {}], "SphereCollider": {{}}}})", z));
    std::array<RaycastHit, 3> hits;
    ASSERT_EQ(Physics::SphereCastAll(ALONG_Z, 0.5f, hits), 3);
    for (int index = 0; index < 3; ++index) EXPECT_NEAR(hits[index].distance, 2 + 2 * index, 1e-3f);

    std::array<Collider*, 8> found;
    // The sphere reaches 2.6 + 0.5 = 3.1 to a centre, so it finds those at 3, 5 and 7.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 2.6f, found), 3);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 20, std::span(found).first(2)), 2);
}

TEST_F(QueriesTest, CollidersFollowTheirObjectsWithinTheFrame) {
    GameObject& parent = Spawn(R"({"children": [{"name": "Part", "layer": "Enemy", "position": [0, 0, 5],
                                                 "BoxCollider": {"_isTrigger": true}}]})");
    GameObject& part = parent.GetTransform().Find("Part")->GetObject();
    const auto distance = [](std::string_view layer) {
        // A distance of -1 stands for no hit.
        return Physics::Raycast(ALONG_Z, 100, LayerMask::Of({layer})).value_or(RaycastHit{.distance = -1}).distance;
    };
    EXPECT_FLOAT_EQ(distance("Enemy"), 4.5f);
    EXPECT_FALSE(Physics::Raycast(ALONG_Z, 100, LayerMask::Everything(), EQueryTriggers::Ignore));
    parent.GetTransform().SetLocalScale(Vector3{2});
    // The part's centre moves to 10 and its half depth grows to 1, hence 9.
    EXPECT_FLOAT_EQ(distance("Enemy"), 9);
    part.SetLayer(Layers::Index("DeadEnemy"));
    EXPECT_EQ(distance("Enemy"), -1);
    parent.SetActive(false);
    EXPECT_EQ(distance("DeadEnemy"), -1);
    part.GetTransform().SetParent(nullptr, EKeep::LocalPose);
    EXPECT_FLOAT_EQ(distance("DeadEnemy"), 4.5f);
}

} // namespace
