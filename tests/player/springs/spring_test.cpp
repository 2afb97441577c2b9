/*
 * Steps springs by hand, without the game's frame loop, so the number of steps is exact and the
 * travel can be worked out. PhysicsStep moves a spring on, and FrameStep brings the result to its
 * Position or its transform.
 */
#include "player/springs/spring.h"

#include "support/engine_test.h"

namespace player {
namespace {

using SpringTest = EngineTest;

/// Where a spring without stiffness or damping is after some physics steps.
float FreeTravel(int distribution, int steps) {
    Spring spring;
    spring.AddForce({8, 0, 0}, distribution);
    for (int step = 0; step < steps; ++step) spring.PhysicsStep();
    spring.FrameStep();
    return spring.Position().x;
}

TEST_F(SpringTest, ADistributedForceArrivesInEqualSharesAndInFull) {
    // A force of 8 in 4 shares gives 2 at once, before any physics step. A count below one acts as
    // one, and 250 gives 8 / 100, so there are at most 100 shares.
    EXPECT_EQ(FreeTravel(4, 0), 2);
    EXPECT_EQ(FreeTravel(-3, 0), 8);
    EXPECT_FLOAT_EQ(FreeTravel(250, 0), 0.08f);
    // After 120 steps all shares are in, and with no damping the spring travels the full 8 in each
    // further step.
    for (const int distribution : {1, 4, 250})
        EXPECT_NEAR(FreeTravel(distribution, 121) - FreeTravel(distribution, 120), 8, 0.01f);
}

TEST_F(SpringTest, SettlesAtRestAndComposesWithAnAddingSpring) {
    Transform& transform = GameObject::Create("Pivot").GetTransform();
    Spring base(Spring::Type::OverrideLocalPosition, &transform, {1, 0, 0}, 0);
    Spring added(Spring::Type::AddToLocalPosition, &transform, {0, 2, 0}, 0);
    for (int step = 0; step < 200; ++step) {
        // The overriding spring goes first, as it would wipe out what the adding one had written.
        // Together they rest at {1, 2, 0}.
        for (Spring* spring : {&base, &added}) {
            spring->Adjust(Spring::Data::Default());
            spring->PhysicsStep();
            spring->FrameStep();
        }
    }
    EXPECT_LT(Math::Distance(transform.LocalPosition(), {1, 2, 0}), 1e-3f);
}

TEST_F(SpringTest, AForceThatIsNoNumberNeverReachesTheTransform) {
    Spring spring;
    spring.AddForce({std::nanf(""), 1, 0});
    spring.FrameStep();
    // Only the component that is not a number becomes 0; the 1 beside it still counts.
    EXPECT_EQ(spring.Position(), Vector3(0, 1, 0));
}

} // namespace
} // namespace player
