/*
 * Feeds touches to widgets and checks what they report: pointer events, clicks, scroll positions,
 * slider values. Fed touches are handled as frames run, which is why frames follow before a result
 * is read. `PointerRecorder` logs the events that reach an object, and `Count` adds up the clicks
 * of a button in `clicks`.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/gui/gui.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace {

using enum ETouchPhase;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

// Writes each pointer event it receives into `heard`, with the pointer's id for a press and the
// horizontal movement, rounded to whole pixels, for a drag.
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    std::vector<std::string> heard;

private:
    void OnPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
    void OnPointerDown(const PointerEvent& event) override { heard.push_back(fmt::format("down {}", event.pointerId)); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
    void OnDrag(const PointerEvent& event) override { heard.push_back(fmt::format("drag {:.0f}", event.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }

    ENGINE_COMPONENT(PointerRecorder, (Component), ())
};
// Lets the canvases below name the recorder in their JSON like the engine's own components.
ENGINE_REGISTER(PointerRecorder)

class WidgetsTest : public CanvasTest {
protected:
    void Count(std::string_view button) {
        Get<Button>(button).Clicked.Add(this, [this] { ++clicks; });
    }

    int clicks = 0;
};

// The child takes the touch and the parent records it. The pad covers x 220 to 320. The two small
// moves come out as one drag of 273 - 270 = 3, and the jump to 473 leaves the pad, yet drag, up
// and end still arrive.
TEST_F(WidgetsTest, AFingerIsFollowedFromAChildToBeyondTheEdge) {
    Build(
        R"({"name": "Pad", "RectTransform": {"_size": 200}, "PointerRecorder": {}, "children": [{"PointerArea": {}}]})");
    Input::FeedTouch(Began, {270, 480}, 3);
    Input::FeedTouch(Moved, {271, 480}, 3);
    Input::FeedTouch(Moved, {273, 480}, 3);
    RunFrames(3);
    EXPECT_TRUE(Pointers::IsFingerOverUI(3));
    Input::FeedTouch(Ended, {473, 480}, 3);
    RunFrames();
    EXPECT_THAT(Get<PointerRecorder>("Pad").heard,
                ElementsAre("enter", "down 3", "begin", "drag 3", "exit", "drag 200", "up", "end"));
}

TEST_F(WidgetsTest, AButtonChecksEveryReasonNotToClick) {
    Build(R"({"name": "Group", "CanvasGroup": {}, "children": [{"name": "Go", "template": "ui/kit/button"}]})");
    Count("Go");
    const std::function<void(bool)> switches[] = {
        [&](bool isOn) { Get<Button>("Go").SetEnabled(isOn); },
        [&](bool isOn) { Get<Button>("Go").SetInteractable(isOn); },
        [&](bool isOn) { Get<CanvasGroup>("Group").SetInteractable(isOn); },
    };
    // One reason at a time is switched on and then undone, so each must block the click by itself.
    // The direct call to `OnPointerClick` checks that the button refuses even when no touch is
    // involved.
    for (const auto& turn : switches) {
        turn(false);
        Tap("Go");
        Get<Button>("Go").OnPointerClick({});
        turn(true);
    }
    // A finger lifted elsewhere and a cancelled touch do not click either. The plain tap at the
    // end shows that the button works, so the zero is not due to a dead button.
    Finger(Began, {270, 480});
    Finger(Ended, {10, 10});
    Finger(Began, {270, 480});
    Finger(Canceled, {270, 480});
    EXPECT_EQ(clicks, 0);
    Tap("Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ListenersOutliveTheButtonThatOneOfThemDestroys) {
    Build(R"({"name": "Go", "template": "ui/kit/button"})");
    // Added before the counter, so the object is already being destroyed when the counter's turn
    // comes in the same click.
    Get<Button>("Go").Clicked.Add(this, [this] { Get<GameObject>("Go").Destroy(); });
    Count("Go");
    Tap("Go");
    EXPECT_EQ(clicks, 1);
}

// Front comes first among the children, yet its sorting order puts it ahead of Go. Decoration has
// an image but no pointer area and is not hit. The huge area would cover the point, but its mask
// leaves 10 by 10 units at the top.
TEST_F(WidgetsTest, HitsGoBySortingOrderAndRespectMasks) {
    Build(R"({"name": "Front", "Canvas": {"_sortingOrder": 5}, "PointerArea": {}},
             {"name": "Go", "template": "ui/kit/button"},
             {"name": "Decoration", "Image": {}},
             {"RectTransform": {"_anchor": "Top", "_size": [10, 10]}, "Mask": {},
              "children": [{"RectTransform": {"_size": [9000, 9000]}, "PointerArea": {}}]})");
    EXPECT_THAT(Pointers::CastAll({270, 480}), ElementsAre(&Get<GameObject>("Front"), &Get<GameObject>("Go")));
    // Front covers the button, so the inspector refuses to tap what a player could not reach.
    EXPECT_THROW(Inspector::Tap("Go"), std::runtime_error);
    EXPECT_TRUE(Inspector::ReachableButtons().empty());
}

TEST_F(WidgetsTest, ATouchGoesToWhatWasUnderItWhenItLandedThoughItWaitsItsTurn) {
    Build(R"({"name": "Pad", "RectTransform": {"_size": 200}, "PointerRecorder": {}, "PointerArea": {}},
             {"name": "Go", "template": "ui/kit/button"})");
    Count("Go");
    const std::vector<std::string>& padHeard = Get<PointerRecorder>("Pad").heard;
    // Three taps within one frame are handed on a frame apart; the button goes after the first.
    for (int tap = 0; tap < 3; ++tap) Input::FeedTap({270, 480});
    RunFrames(2);
    Get<GameObject>("Go").SetActive(false);
    // Time for the two waiting taps. They landed on the button, so they must not fall through to
    // the pad that its absence uncovers.
    RunFrames(6);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(padHeard, Not(Contains(StartsWith("down"))));

    // A new tap does reach the pad, which shows that the silence before was not the pad's fault.
    Input::FeedTap({270, 480});
    RunFrames(2);
    EXPECT_THAT(padHeard, Contains("down 0"));
}

TEST_F(WidgetsTest, DraggingAListCancelsTheClickThenCoastsToItsEnd) {
    Build(R"({"name": "List", "template": "ui/kit/scroll_view", "patch": {"Items": {
        "GridLayout": {"_cellSize": [1000, 1200]}, "children": [{"name": "Item", "Button": {}}, {"Button": {}}]}}})");
    Count("Item");
    const ScrollRect& list = Get<ScrollRect>("List");
    // 1 is the top of the list and 0 its end.
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    // A finger that strays by two or three pixels still clicks.
    Finger(Began, {270, 500});
    Finger(Ended, {272, 503});
    EXPECT_EQ(clicks, 1);

    Finger(Began, {270, 500});
    // One frame for each step, so the list sees a steady movement. Just after release it is still
    // in its upper half; the two seconds that follow carry it to the end, where it must stop at
    // exactly 0.
    for (const float y : {520, 540, 560}) Finger(Moved, {270, y});
    Finger(Ended, {270, 580});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list.NormalizedPosition().y, 0.5f);
    RunSeconds(2);
    EXPECT_EQ(list.NormalizedPosition().y, 0);
}

TEST_F(WidgetsTest, SlidersAndTogglesAnnounceOnlyRealChanges) {
    Build(R"({"name": "Stars", "template": "ui/kit/slider", "Slider": {"_maxValue": 5}},
             {"name": "Sound", "template": "ui/kit/toggle", "RectTransform": {"_anchor": "Top"}})");
    std::vector<float> values;
    Get<Slider>("Stars").ValueChanged.Add(this, [&](float value) { values.push_back(value); });
    Finger(Began, {234, 480});
    Finger(Moved, {236, 480});
    Finger(Moved, {236, 480});
    Finger(Ended, {530, 480});
    Get<Slider>("Stars").SetValueSilently(1);
    // Two pixels are worth 0.028, so the release 294 pixels further on would reach about 6.1 and
    // is held at 5. The repeated move to 236 and the silent set add no entry.
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(2, 1e-3f), testing::FloatNear(2.028f, 1e-3f), 5));

    Tap("Sound");
    EXPECT_TRUE(Get<Toggle>("Sound").IsOn());
    EXPECT_TRUE(Inspector::FindVisible("Sound/On"));
}

// At scale 2 the area covers 400 by 200 pixels from (20, 20), measured from the top, so a touch at
// y 920 of 960 lies 40 below the upper edge. The taps hit one button each; the shared label must
// not let the first one's tap count for the second. `clicks` ends at 1 because the disabled round
// adds nothing.
TEST_F(WidgetsTest, ImmediateModeButtonsTakeScaledTouches) {
    bool isDisabled = true;
    Gui::Drawing().Add(this, [&] {
        Gui::SetScale(2);
        const Gui::Area area({10, 10, 200, 100});
        const Gui::Disabled disabled(isDisabled);
        const Gui::Row row;
        Gui::Button("Same");
        clicks += Gui::Button("Same");
    });
    for (const bool disable : {true, false}) {
        isDisabled = disable;
        RunFrames(3);
        Input::FeedTap({100, 920});
        Input::FeedTap({320, 920});
        RunFrames(5);
    }
    EXPECT_EQ(clicks, 1);
}

} // namespace
