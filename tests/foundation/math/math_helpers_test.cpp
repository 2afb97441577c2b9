/*
 * Checks the small numeric helpers: remapping, rounding, combinations, weighted and shuffled
 * choice, overlap tests for flat shapes, and a PID controller. The expected values can be worked
 * out by hand, and the random helpers are tested by rules that hold for any draw or against a
 * fixed seed.
 */
#include "foundation/math/collision_detection.h"
#include "foundation/math/math_extensions.h"
#include "foundation/math/pid_controller.h"
#include "foundation/math/random_extensions.h"
#include "foundation/math/values_beautifier.h"
#include "support/engine_test.h"

using namespace foundation;
using testing::ElementsAre;

TEST(MathExtensionsTest, RemapsWithoutClampingOrDividingByZero) {
    EXPECT_EQ(MathExtensions::Remap(15.0f, 0.0f, 10.0f, 0.0f, 100.0f), 150);
    // A source range of no width cannot be divided by, so the result is the low end of the target
    // range. In whole numbers, 1 of 3 mapped onto 10 is 3.33 and is cut to 3.
    EXPECT_EQ(MathExtensions::Remap(0, 0, 0, 4, 9), 4);
    EXPECT_EQ(MathExtensions::Remap(1, 0, 3, 0, 10), 3);
    EXPECT_EQ(MathExtensions::ClampMagnitude(Math::Zero, 1, 2), Math::Zero);
    // Damage is multiplied by ten and a tie goes to the even number: 2.5 becomes 2 and 3.5 becomes
    // 4.
    EXPECT_EQ(ValuesBeautifier::BeautifyDamage(0.25f), 2);
    EXPECT_EQ(ValuesBeautifier::BeautifyDamage(0.35f), 4);
}

TEST(MathExtensionsTest, CombinationsComeInOrder) {
    std::string choices;
    for (MathExtensions::Combinations walk(2, 4); const auto* choice = walk.Next();) {
        choices += fmt::format("{}{} ", (*choice)[0], (*choice)[1]);
    }
    EXPECT_EQ(choices, "01 02 03 12 13 23 ");
    // Three cannot be chosen out of two, so the walk is over at the first call.
    EXPECT_FALSE(MathExtensions::Combinations(3, 2).Next());
    // The first element of each key is kept: 3 stands for the odd numbers and 4 for the even ones.
    EXPECT_THAT(MathExtensions::DistinctBy<int>({3, 5, 4, 6}, [](int value) { return value % 2; }), ElementsAre(3, 4));
}

TEST(RandomExtensionsTest, ShuffleMovesEveryElementAndWeightsCount) {
    for (int round = 0; round < 100; ++round) {
        const std::vector<int> shuffled = RandomExtensions::Shuffle<int>({0, 1, 2, 3, 4});
        // No element may stay in its place, which a plain shuffle would not promise.
        for (int index = 0; index < 5; ++index) EXPECT_NE(shuffled[index], index);
        EXPECT_EQ(RandomExtensions::IndexByWeight(std::vector{0.0f, 0.0f, 5.0f}), 2);
        EXPECT_EQ(RandomExtensions::RandomElementByWeight(std::map<char, float>{{'a', 0}, {'b', 1}}), 'b');
    }
    EXPECT_EQ(RandomExtensions::RandomElement(std::vector<int>(), 7), 7);
}

TEST(RandomExtensionsTest, AShuffleDrawsOncePerElement) {
    Random::Seed(7);
    // Three elements must use up exactly three draws, so the fourth value has to match after the
    // shuffle. Code that relies on a seed depends on this count.
    for (int draw = 0; draw < 3; ++draw) Random::Value();
    const float afterThreeDraws = Random::Value();
    Random::Seed(7);
    RandomExtensions::Shuffle<int>({0, 1, 2});
    EXPECT_EQ(Random::Value(), afterThreeDraws);
}

TEST(CollisionDetectionTest, ShapesTurnAnticlockwise) {
    using namespace CollisionDetection;
    const Vector2 origin(0);
    // Turned by 45 degrees, the long side runs through (1, 1), which lies 1.41 along it, within
    // the half length of 2. The point (1, -1) lies 1.41 across it, beyond the half width of 0.5.
    EXPECT_TRUE(TestPointRectangle({1, 1}, origin, 4, 1, 45));
    EXPECT_FALSE(TestPointRectangle({1, -1}, origin, 4, 1, 45));
    EXPECT_TRUE(TestPointEllipse({1, 1}, origin, 4, 1, 45));
    // With half axes of 2 and 0.5 the sum is 0.9025 + 0.64, which is over 1. A rectangle of the
    // same size would contain the point.
    EXPECT_FALSE(TestPointEllipse({1.9f, 0.4f}, origin, 4, 1, 0));
    EXPECT_TRUE(TestCircleRectangle(origin, 0.1f, origin, 4, 2, 0));
    // The nearest corner is (2, 1), which is 3 and 4 away and so at a distance of 5. Touching
    // counts as a hit, and a radius of 4.9 falls short.
    EXPECT_TRUE(TestCircleRectangle({5, 5}, 5, origin, 4, 2, 0));
    EXPECT_FALSE(TestCircleRectangle({5, 5}, 4.9f, origin, 4, 2, 0));
    // A line whose ends coincide is treated as a point, here right on the circle.
    EXPECT_TRUE(TestLineCircle({1, 0}, {1, 0}, origin, 1));
}

TEST(PIDControllerTest, RemembersTheIntegralAndTheLastError) {
    PIDController pid(1, 10, 100);
    // An error of 2 over half a second gives 2, an integral of 1 times 10, and a slope of 4 times
    // 100. The next error of 1 raises the integral to 1.5 and makes the slope -2.
    EXPECT_EQ(pid.UpdatePID(2, 0.5f), 2 + 10 + 400);
    EXPECT_EQ(pid.UpdatePID(1, 0.5f), 1 + 15 - 200);
}
