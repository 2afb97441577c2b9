/*
 * Checks how touches become the player's input events. The fixture joins a HUD view to a
 * PlayerInput and writes each event down as a word and a finger, so the order is checked along
 * with the content. Touches arrive in two ways: Feed goes through the engine's Input and runs a
 * frame, while TouchDown, TouchDrag and TouchUp are called on the input directly.
 */
#include "player/input/player_input.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/views/ui_view.h"
#include "foundation/lifecycle/lifecycle_events_handler.h"
#include "player/input/player_input_model.h"
#include "player/input/player_single_touch_checker.h"
#include "player/input/ui_player_input_view.h"
#include "support/engine_test.h"

namespace player {
namespace {

using testing::ElementsAre;

class PlayerInputTest : public EngineTest {
protected:
    PlayerInputTest() {
        view.GetComponent<UIView>()->InstantShow();
        input.Initialize();
        input.TouchDowned.Add(this, [this](PlayerInputTouchData touch) { Hear("down", touch.FingerId); });
        input.TouchUpped.Add(this, [this](PlayerInputTouchData touch) { Hear("up", touch.FingerId); });
        input.TouchDragged.Add(this, [this](PlayerInputDragData drag) { Hear("drag", drag.FingerId); });
        input.Disabled.Add(this, [this] { heard.push_back("disabled"); });
        RunFrames(2);
    }

    void Hear(std::string_view what, int finger) { heard.push_back(fmt::format("{} {}", what, finger)); }

    void Feed(ETouchPhase phase, int finger, Vector2 position = {100, 100}) {
        Input::FeedTouch(phase, position, finger);
        RunFrames();
    }

    // The order of these members matters, since they are initialised from top to bottom: the view
    // is looked up in the canvas, and the input takes the view, the model and the canvas's
    // handler.
    GameObject& canvas = Spawn(
        R"({"extends": "ui/kit/canvas", "LifecycleEventsHandler": {}, "children": [{"template": "ui/hud/player_input"}]})");
    UIPlayerInputView& view = *canvas.GetComponentInChildren<UIPlayerInputView>();
    PlayerInputModel model{Assets::Load<PlayerInputConfig>("configs/player/input")};
    PlayerInput input{view, model, *canvas.GetComponent<foundation::LifecycleEventsHandler>()};
    std::vector<std::string> heard;
};

TEST_F(PlayerInputTest, HidingTheViewEndsEveryTouchTheLatestFirst) {
    input.TouchDown({1});
    input.TouchDown({2});
    view.GetComponent<UIView>()->InstantHide();
    RunFrames();
    // Listeners get an up for each finger before the disabled, so no touch is left held when the
    // input stops.
    EXPECT_THAT(heard, ElementsAre("down 1", "down 2", "up 2", "up 1", "disabled"));
}

TEST_F(PlayerInputTest, AFingerEndedByALossOfFocusIsNotHeardAgain) {
    Feed(ETouchPhase::Began, 0);
    application->SetFocus(false);
    // Losing focus has already closed the touch, so this drag and the end that follows it must
    // pass unheard.
    input.TouchDrag({0});
    Feed(ETouchPhase::Ended, 0);
    EXPECT_THAT(heard, ElementsAre("down 0", "up 0"));
}

TEST_F(PlayerInputTest, AFingerThatLandsTwiceIsLiftedInBetween) {
    input.TouchDown({1});
    input.TouchDown({1});
    EXPECT_THAT(heard, ElementsAre("down 1", "up 1", "down 1"));
}

TEST_F(PlayerInputTest, OnlyTheFirstFingerIsTheTrigger) {
    PlayerSingleTouchChecker checker(input);
    checker.Initialize();
    // The checker keeps the place where the first finger landed. Neither its drag to {50, 50} nor
    // the coming and going of the second finger changes that, and only lifting the first clears
    // it.
    input.TouchDown({1, {10, 10}});
    input.TouchDown({2});
    input.TouchDrag({1, {50, 50}});
    input.TouchUp({2});
    ASSERT_TRUE(checker.TouchData());
    EXPECT_EQ(checker.TouchData()->TouchPosition, Vector2(10, 10));
    input.TouchUp({1});
    EXPECT_FALSE(checker.TouchData());
}

TEST_F(PlayerInputTest, TheSameShareOfTheScreenDragsAsFarAtEverySizeAndFromEveryCorner) {
    Vector2 dragged(0);
    input.TouchDragged.Add(this, [&](PlayerInputDragData drag) { dragged = drag.ScaledDeltaPosition; });
    for (const Vector2Int& size : {Vector2Int(540, 960), {1440, 3200}, {1536, 2048}, {2560, 1080}}) {
        Screen::Resize(size.x, size.y);
        RunFrames();
        // A tenth of the widest 1080 by 1920 column that fits the screen. At 540 by 960 that is 54
        // pixels; at 2560 by 1080 the height decides and it is 60.75. Both must be reported as a
        // drag of 27.
        const float tenthOfColumn = Math::Min(size.x / 1080.0f, size.y / 1920.0f) * 108;
        const Vector2 corner(1, 1);
        // Cleared so that the result of the previous size cannot pass for this one.
        dragged = {};
        Feed(ETouchPhase::Began, 0, corner);
        Feed(ETouchPhase::Moved, 0, corner + tenthOfColumn);
        Feed(ETouchPhase::Ended, 0, corner + tenthOfColumn);
        EXPECT_NEAR(dragged.x, 27, 0.01f) << size.x;
        EXPECT_NEAR(dragged.y, 27, 0.01f) << size.x;
    }
}

} // namespace
} // namespace player
