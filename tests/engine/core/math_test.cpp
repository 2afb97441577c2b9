/*
 * Pins down the conventions of the math helpers: the order and direction of turns, rounding,
 * noise, random ranges and curves. Many cases sit at edges such as a pitch of 90 degrees, opposite
 * directions or infinity, where a plain formula breaks down.
 */
#include "engine/core/math.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

using namespace Math;

bool Near(Vector3 a, Vector3 b) { return Distance(a, b) < 1e-3f; }

TEST(Math, EulerTurnsAboutZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Forward, Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Forward, Down));
    // Tells the order of turns apart: Z takes Right to Up, X takes Up to Forward, and Y takes
    // Forward back to Right.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Right, Right));
    EXPECT_NEAR(SignedAngle(Forward, Right, Up), 90, 1e-3);
}

TEST(Math, EulerAnglesRoundTripWithinOneTurn) {
    EXPECT_TRUE(Near(EulerAngles(Euler(-10, -90, 0)), {350, 270, 0}));
    for (const float pitch : {-90.0f, -89.9f, -35.0f, 0.0f, 90.0f, 140.0f}) {
        // Near a pitch of 90 degrees, and beyond it, different angles can describe the same
        // rotation. So the rotations are compared, not the three numbers.
        const Quaternion rotation = Euler(pitch, 200, -25);
        EXPECT_LT(Angle(rotation, Euler(EulerAngles(rotation))), 0.01f) << pitch;
    }
}

TEST(Math, TurnsTolerateDegenerateDirections) {
    EXPECT_EQ(LookRotation(Zero), Identity);
    // Up and Down run along the usual up axis, and an exact reversal has no single axis to turn
    // about. Both leave a cross product of zero.
    for (const Vector3& direction : {Up, Down, Back, Forward, Normalized(Vector3{1, 2, -3})}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Forward, direction));
        EXPECT_TRUE(Near(FromToRotation(direction, -direction) * direction, -direction));
    }
}

TEST(Math, DecomposeUndoesTrs) {
    Vector3 position, scale;
    Quaternion rotation;
    Decompose(TRS({1, 2, 3}, Euler(10, 20, 30), {-2, 3, 4}), position, rotation, scale);
    EXPECT_TRUE(Near(position, {1, 2, 3}) && Near(EulerAngles(rotation), {10, 20, 30}) && Near(scale, {-2, 3, 4}));
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // A plain cast of infinity or NaN to int is undefined in C++, so these results need explicit
    // handling.
    EXPECT_EQ(RoundToInt(Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::nanf("")), 0);
}

TEST(Math, PerlinIsContinuousAcrossCellsAndVaries) {
    float low = 1, high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        // Steps of 0.01 run across forty whole-number cell borders, where a mistake in the
        // blending would show up as a jump.
        ASSERT_NEAR(Perlin(x, 0.3f), Perlin(x + 0.01f, 0.3f), 0.02);
        low = Min(low, Perlin(x, 0.3f));
        high = Max(high, Perlin(x, 0.3f));
    }
    EXPECT_TRUE(low >= 0 && low < 0.3f && high > 0.7f && high <= 1);
}

TEST(Random, RepeatsForASeedAndExcludesTheUpperInteger) {
    Random::Seed(7);
    const float first = Random::Value();
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), first);
}

TEST(Curve, FollowsTangentsAndHoldsItsEnds) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
    // With flat tangents the curve is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

} // namespace
} // namespace engine
