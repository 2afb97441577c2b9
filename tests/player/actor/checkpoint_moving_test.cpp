/*
 * Checks the actor's walk between checkpoints, through a segment's exit, and when a level load
 * cuts into it. The fixture counts arrivals and records the exit's transitions, true for opening
 * and false for closing. Tests complete checkpoints by force, run the game until those records
 * change, and then compare the actor with the current checkpoint's fire point.
 */
#include "game/checkpoints/checkpoint.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "game/segments/level_segment_transition.h"
#include "game/slots/follow_point.h"
#include "player/actor/actor_test.h"
#include "player/moving/actor_checkpoint_moving.h"
#include "player/moving/actor_moving.h"
#include "player/moving/actor_rotating.h"

namespace player {
namespace {

class CheckpointMovingTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        LoadLevel();
        // Subscribed after the load, so the records start with what the test itself sets off.
        ActorCheckpointMoving& moving = Player().GetActorCheckpointMoving();
        moving.LastPointAchieved.Add(this, [this] { ++arrivals; });
        moving.TransitionChanged.Add(this, [this](bool isOpening) { transitions.push_back(isOpening); });
    }

    void ExpectAtFirePoint() {
        const game::FollowPoint& point = Segment().CurrentCheckpoint()->FirePlayerPosition();
        EXPECT_LT(Math::Distance(Player().Position(), point.Position()), 0.01f);
        EXPECT_LT(Math::Angle(OfActor<ActorRotating>().LookRotation(), point.Rotation()), 0.2f);
        EXPECT_FALSE(OfActor<ActorMoving>().IsRunning());
    }

    /// Completes checkpoints until the exit is opening.
    void ReachTheExit() {
        while (transitions.empty()) {
            const int before = arrivals;
            Segment().ForceCompleteCheckpoint();
            // Completing a checkpoint leads either to another arrival or, at the last one, to the
            // exit opening, so the wait accepts both.
            ASSERT_TRUE(RunUntil([&] { return arrivals > before || !transitions.empty(); }, 30));
        }
    }

    int arrivals = 0;
    std::vector<bool> transitions;
};

TEST_F(CheckpointMovingTest, AWalkNeverStallsOrJerksAndEndsFacingTheFight) {
    ExpectAtFirePoint();
    Segment().ForceCompleteCheckpoint();
    // The frame limit keeps a walk that never arrives from hanging the test; the arrival count
    // below then fails.
    for (int frame = 0; frame < 1800 && arrivals == 0; ++frame) {
        const Vector3 position = Player().Position();
        const Quaternion look = OfActor<ActorRotating>().LookRotation();
        RunFrames();
        ASSERT_LT(Math::Angle(look, OfActor<ActorRotating>().LookRotation()), 4) << frame;
        // Running is read after the frame, so the frame in which the walk ends is excused from the
        // least distance.
        if (OfActor<ActorMoving>().IsRunning())
            ASSERT_GT(Math::Distance(position, Player().Position()), 0.03f) << frame;
    }
    EXPECT_EQ(arrivals, 1);
    ExpectAtFirePoint();
}

TEST_F(CheckpointMovingTest, TheActorWaitsForTheExitAndThenEntersTheNextSegment) {
    const game::LevelSegment* first = &Segment();
    ReachTheExit();
    const int before = arrivals;
    EXPECT_FALSE(OfActor<ActorMoving>().IsRunning());

    ASSERT_TRUE(RunUntil([&] { return arrivals > before; }, 30));
    EXPECT_THAT(transitions, testing::ElementsAre(true, false));
    EXPECT_NE(&Segment(), first);
    ExpectAtFirePoint();
}

TEST_F(CheckpointMovingTest, ALoadInTheMiddleOfAWalkStartsAtTheNewFirePoint) {
    Segment().ForceCompleteCheckpoint();
    RunSeconds(0.5f);
    LoadLevel();
    RunSeconds(5);
    // The one arrival belongs to the new level; the walk that was broken off must not report its
    // own.
    EXPECT_EQ(arrivals, 1);
    ExpectAtFirePoint();
}

TEST_F(CheckpointMovingTest, ALoadWhileTheExitOpensDoesNotWalkOnToTheOldCheckpoint) {
    ReachTheExit();
    // Cleared so that only arrivals after the load count. The transitions are kept: a second entry
    // would mean the old exit had carried on.
    arrivals = 0;
    LoadLevel();
    RunSeconds(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(transitions, testing::ElementsAre(true));
    ExpectAtFirePoint();
}

TEST_F(CheckpointMovingTest, ASegmentWithoutAnExitStillLeadsIntoTheNext) {
    const Ref<game::LevelSegment> first = Segment();
    first->Transition()->DestroyComponent();
    RunFrames();
    // Without a transition to listen for, progress shows only in arrivals and in the current
    // segment changing, which ends the loop.
    while (Resolve<game::LevelsController>().CurrentLevelSegment() == first) {
        const int before = arrivals;
        first->ForceCompleteCheckpoint();
        ASSERT_TRUE(RunUntil([&] { return arrivals > before; }, 30));
    }
    EXPECT_TRUE(transitions.empty());
    ExpectAtFirePoint();
}

} // namespace
} // namespace player
