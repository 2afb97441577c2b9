/*
 * Feeds made-up taps, touches and keys into the static Input interface and checks what each frame
 * makes of them. Fed events wait for a frame, so the tests feed first and then call NextPhases,
 * which runs one frame and lists the phases of its touches.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace {

using enum ETouchPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputTest : public EngineTest {
protected:
    std::vector<ETouchPhase> NextPhases() {
        RunFrames();
        std::vector<ETouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    Input::FeedTap({10, 20});
    Input::FeedTap({30, 40});
    // A frame shows a single phase of a finger, so two taps fed at once need four frames, and a
    // fifth shows no touch.
    for (const ETouchPhase phase : {Began, Ended, Began, Ended}) {
        EXPECT_THAT(NextPhases(), ElementsAre(phase));
        EXPECT_EQ(Input::WasMousePressed(), phase == Began);
        EXPECT_EQ(Input::WasMouseReleased(), phase == Ended);
    }
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
    EXPECT_THAT(NextPhases(), IsEmpty());
}

TEST_F(InputTest, MovesOfOneFrameAreSummed) {
    Input::FeedTouch(Began, {0, 0});
    RunFrames();
    Input::FeedTouch(Moved, {5, 0});
    Input::FeedTouch(Moved, {8, 3});
    ASSERT_THAT(NextPhases(), ElementsAre(Moved));
    // The delta runs from the last frame's position, (0, 0), to the newest move, (8, 3); the last
    // step alone would give (3, 3).
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(8, 3));
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnored) {
    Input::SetMultiTouchEnabled(false);
    Input::FeedTouch(Began, {0, 0}, 0);
    Input::FeedTouch(Began, {9, 9}, 1);
    EXPECT_THAT(NextPhases(), ElementsAre(Began));
    Input::FeedTouch(Ended, {9, 9}, 1);
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Input::FeedTouch(Began, {0, 0});
    Input::FeedKey(EKeyCode::A, true);
    RunFrames();
    EXPECT_EQ(Input::Axis(EInputAxis::Horizontal), -1);

    application->SetFocus(false);
    EXPECT_THAT(NextPhases(), ElementsAre(Canceled));
    EXPECT_EQ(Input::Axis(EInputAxis::Horizontal), 0);
    EXPECT_FALSE(Input::IsMouseHeld());
}

} // namespace
