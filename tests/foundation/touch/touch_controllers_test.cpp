/*
 * Feeds touches to a 1000 by 1000 screen and checks what the lever, tap, swipe and joystick
 * components make of them. Touches differ only in x, so the expected values are horizontal. Each
 * one is followed by a frame, which lets the components see the phases one at a time and in order.
 */
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "foundation/touch/double_tap_handler.h"
#include "foundation/touch/joystick.h"
#include "foundation/touch/screen_width_controller.h"
#include "foundation/touch/swipe_handler.h"
#include "support/engine_test.h"

using namespace foundation;
using enum ETouchPhase;

class TouchControllersTest : public EngineTest {
protected:
    TouchControllersTest() {
        Screen::Resize(1000, 1000);
        RunSeconds(1);
    }

    void Feed(ETouchPhase phase, float x) {
        Input::FeedTouch(phase, {x, 500});
        RunFrames();
    }
};

TEST_F(TouchControllersTest, TheLeverHasADeadZoneAndASensitivity) {
    const auto lever = Spawn(R"({"ScreenWidthController": {"_deadZonePercent": 0.1, "_sensitivity": 0.5}})")
                           .GetComponent<ScreenWidthController>();
    Feed(Began, 400);
    // Measured from the press at 400: 40 pixels right stays in the dead zone, 125 left gives -0.5,
    // and 500 right is capped at 1.
    for (const auto& [x, expected] : {std::pair{440.0f, 0.0f}, {275, -0.5f}, {900, 1}}) {
        Feed(Moved, x);
        EXPECT_FLOAT_EQ(lever->GetInput(), expected);
    }
    Feed(Ended, 900);
    EXPECT_EQ(lever->GetInput(), 0);
}

TEST_F(TouchControllersTest, OnlyQuickTapsAndMovingReleasesCount) {
    const GameObject& object = Spawn(R"({"DoubleTapHandler": {}, "SwipeHandler": {}})");
    std::string heard;
    object.GetComponent<DoubleTapHandler>()->DoubleTapDetected.Add(this, [&] { heard += "double "; });
    object.GetComponent<SwipeHandler>()->SwipeDetected.Add(this,
                                                           [&](Vector2 way) { heard += fmt::format("{} ", way.x); });
    Feed(Began, 500);
    Feed(Moved, 300);
    Feed(Ended, 300);
    // This press follows the first by a few frames, which makes the double tap.
    Feed(Began, 500);
    Feed(Moved, 700);
    // The finger rests before it lifts, so the release is not a swipe despite the 200 pixels
    // covered. The delay also keeps the last press from making another double tap.
    RunSeconds(0.2f);
    Feed(Ended, 700);
    Feed(Began, 500);
    EXPECT_EQ(heard, "-1 double ");
}

TEST_F(TouchControllersTest, TheJoystickAppearsUnderTheFingerAndKeepsToItsRadius) {
    const auto joystick = Spawn(R"({"Canvas": {},
        "Joystick": {"_joystickScope": ".", "_joystickBack": "Back", "_stick": "Stick", "_stickRadius": 100},
        "children": [{"name": "Back", "RectTransform": {"_size": 200}, "Image": {},
                      "children": [{"name": "Stick", "RectTransform": {"_size": 50}, "Image": {}}]}]})")
                              .GetComponent<Joystick>();
    RunFrames();
    Feed(Began, 300);
    // The centre is where the finger landed, x = 300. Moving 5 pixels is ignored, 50 of the 100
    // pixel radius gives 0.5, and 200 to the left is held at -1.
    for (const auto& [x, expected] : {std::pair{305.0f, 0.0f}, {350, 0.5f}, {100, -1}}) {
        Feed(Moved, x);
        EXPECT_NEAR(joystick->GetInput().x, expected, 1e-4f);
    }
    Feed(Ended, 100);
    EXPECT_EQ(joystick->GetInput(), Vector2(0));
}
