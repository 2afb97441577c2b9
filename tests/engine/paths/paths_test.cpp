/*
 * Checks path finding over a scanned grid and the even pace of a Bezier curve. The fixture spawns
 * a floor whose top lies at height 0, a Pathfinder and a Seeker, and a handler collects the
 * Seeker's paths in one list. Tests place their obstacles, call Scan and then Find, because a
 * request made before the scan comes back as an error.
 */
#include "engine/paths/bezier_curve_3d.h"
#include "engine/paths/pathfinder.h"
#include "engine/paths/seeker.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

class PathsTest : public EngineTest {
protected:
    PathsTest() {
        Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"_size": [60, 1, 60]}})");
        pathfinder = Spawn(R"({"Pathfinder": {"_grid": {"width": 60, "depth": 60}}})").GetComponent<Pathfinder>();
        seeker = Spawn(R"({"Seeker": {}})").GetComponent<Seeker>();
        seeker->PathCompleted.Add(this, [this](const Path& path) { answers.push_back(path); });
    }

    void Scan() {
        pathfinder->BeginScan();
        while (pathfinder->AdvanceScan()) RunFrames();
    }
    // Relies on the answer coming within two frames. If none has ever come, at throws; if one is
    // late, the previous path is returned.
    Path Find(Vector3 start, Vector3 target) {
        seeker->StartPath(start, target);
        RunFrames(2);
        return answers.at(answers.size() - 1);
    }

    Ref<Pathfinder> pathfinder;
    Ref<Seeker> seeker;
    std::vector<Path> answers;
};

TEST_F(PathsTest, APathGoesRoundWallsOnATurnedGridAndEndsAtTheExactTarget) {
    Spawn(R"({"position": [-1, 1, 0], "BoxCollider": {"_size": [10, 2, 0.1]}})");
    Spawn(R"({"position": [4, 0.25, 3], "BoxCollider": {"_size": [3, 0.5, 3]}})");
    pathfinder->Graph().SetRotation({0, 30, 0});
    pathfinder->Graph().SetCenter({1, 0, 1});
    Scan();
    const Vector3 start{0.1f, 0, -6}, target{0.3f, 0, 7.1f};
    const Path path = Find(start, target);
    ASSERT_FALSE(path.HasError());
    EXPECT_EQ(path.points.front(), start);
    EXPECT_EQ(path.points.back(), target);
    EXPECT_LE(path.points.size(), 6);
    float length = 0;
    for (size_t index = 1; index < path.points.size(); ++index) {
        const Vector3 leg = path.points[index] - path.points[index - 1];
        // The sphere's centre runs 0.4 above the path, so it spans heights 0.25 to 0.55: clear of
        // the floor, yet low enough to strike the box that is 0.5 high.
        EXPECT_FALSE(Physics::SphereCast({path.points[index - 1] + Math::Up * 0.4f, leg}, 0.15f, Math::Length(leg)));
        length += Math::Length(leg);
    }
    // The straight line is about 13.1 long, and passing the wall's nearer end at x = 4 takes at
    // least 15.2.
    EXPECT_LT(length, 20);
    EXPECT_EQ(Find(start, start).points.size(), 2);
    EXPECT_EQ(Find(start, {-5, 0, -3}).points.size(), 2);
}

TEST_F(PathsTest, AnswersComeLaterAndOnlyForTheNewestRequest) {
    pathfinder->BeginScan();
    seeker->StartPath(Math::Zero, {1, 0, 1});
    seeker->StartPath(Math::Zero, {2, 0, 2});
    int frames = 0;
    for (; pathfinder->AdvanceScan(); ++frames) RunFrames();
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(answers.empty());
    RunFrames(3);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].points.back(), (Vector3{2, 0, 2}));

    seeker->StartPath(Math::Zero, {3, 0, 3});
    seeker->GetObject().SetActive(false);
    RunFrames(3);
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(PathsTest, WhatCannotBeWalkedIsAnError) {
    Spawn(R"({"position": [0, 1, 0], "BoxCollider": {"_size": [60, 2, 1]}})");
    EXPECT_TRUE(Find({0, 0, -3}, {1, 0, -3}).HasError()) << "before the scan";
    Scan();
    EXPECT_TRUE(Find({0, 0, -10}, {0, 0, 10}).HasError());
    EXPECT_TRUE(Find({0, 0, -10}, {0, 0, -99}).HasError());
    EXPECT_TRUE(Find(Vector3{NAN}, {0, 0, -10}).HasError());
    // The wall's face is at z = -0.5, only 0.1 from this target.
    EXPECT_FALSE(Find({0, 0, -10}, {0, 0, -0.6f}).HasError()) << "a target pressed against the wall";

    pathfinder->Graph().SetDimensions(0, 80, 0.5f);
    Scan();
    EXPECT_TRUE(Find({0, 0, -3}, {1, 0, -3}).HasError());
    pathfinder->RestoreGraph();
    EXPECT_EQ(pathfinder->Graph().Width(), 60);
}

TEST_F(PathsTest, ACurveRunsEvenlyThroughItsKeyPointsWhereverTheyAre) {
    const Ref<BezierCurve3D> curve = Spawn(R"({"BezierCurve3D": {}, "children": [
        {"name": "A", "BezierPoint3D": {}}, {"name": "B", "position": [0, 0, 3], "BezierPoint3D": {}},
        {"name": "C", "position": [0, 0, 10], "BezierPoint3D": {}}]})")
                                         .GetComponent<BezierCurve3D>();
    EXPECT_NEAR(curve->GetApproximateLength(), 10, 1e-3f);
    // Half the length of 10 is z = 5; halving by key points would give the middle one, z = 3.
    EXPECT_NEAR(curve->GetPoint(0.5f).z, 5, 0.01f);
    curve->KeyPoints().back()->GetTransform().SetPose({5, 0, 8}, Math::Euler(0, 90, 0));
    EXPECT_NEAR(Math::Distance(curve->GetPoint(1), {5, 0, 8}), 0, 1e-3f);
    EXPECT_LT(Math::Angle(curve->GetRotation(1), Math::Euler(0, 90, 0)), 1);
}

} // namespace
