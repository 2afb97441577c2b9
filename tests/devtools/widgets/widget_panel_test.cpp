/*
 * Opens the debug tool's window from its templates, works it through touches on named controls and
 * compares what can be seen, the window's mode and the stored preferences with what is expected.
 * The fixture's Open fixes the screen size, creates the window and lets it settle; Tap and Touch
 * then run time on after each gesture, so a check can follow them directly. Preferences that
 * decide how the window starts have to be written before Open. A small marked component supplies
 * members that suit their widgets beside members that don't, while the example template brings
 * widgets of its own.
 */
#include "devtools/widgets/debug_members.h"
#include "devtools/widgets/debug_tool.h"
#include "devtools/window/scroll_controls.h"
#include "devtools/window/window.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/system/preferences.h"
#include "engine/ui/inspector.h"
#include "support/engine_test.h"

using devtools::DebugMember;
using devtools::ScreenMode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Two of its markings are wrong on purpose: DTRange on the int field count and on Add, which takes
// an int. They have to fail without costing the other three members their widgets.
class MarkedComponent final : public Component, public devtools::IDebugMembers {
public:
    std::vector<DebugMember> DebugMembers() override {
        using namespace devtools;
        // The panel need not keep this order: the test expects the button for Count ahead of the
        // slider and the toggle, and the error for Add ahead of the one for count.
        return {DebugMember::Field(this, "count", &MarkedComponent::count, DTRange{}),
                DebugMember::Field(this, "speed", &MarkedComponent::speed, DTRange{"Speed", 1.5f, 0.5f, 2}),
                DebugMember::Field(this, "isImmortal", &MarkedComponent::isImmortal, DTToggle{.DefaultValue = true}),
                DebugMember::Method(this, "Add", &MarkedComponent::Add, DTRange{}),
                DebugMember::Method(this, "Count", &MarkedComponent::Count, DTButton{})};
    }
    void Add(int amount) { count += amount; }
    void Count() { ++count; }

    int count = 0;
    float speed = 0;
    bool isImmortal = false;

    ENGINE_COMPONENT(MarkedComponent, (Component), ())
};

ENGINE_REGISTER(MarkedComponent)

class WidgetPanelTest : public EngineTest {
protected:
    // Taps and drags are given in pixels, so the size is set before the window is created.
    void Open(const std::string& name = "devtools/widget_panel") {
        Screen::Resize(540, 960);
        root = Instantiate(Assets::Load<GameObject>(name));
        RunSeconds(0.4f);
    }
    void Tap(std::string_view name) {
        Inspector::Tap(name);
        RunSeconds(0.3f);
    }
    // A touch held for some seconds, then shifted and released. Without movement it is a press
    // whose length matters; with a short time and a movement it is a swipe. The point is taken
    // once, before the touch begins, so the gesture doesn't follow a control that moves under it.
    // The control has to be visible at the start.
    void Touch(std::string_view name, float seconds, Vector2 movement = Vector2(0)) {
        const Vector2 point = Inspector::ScreenPointOf(*Inspector::FindVisible(name)).value();
        Input::FeedTouch(ETouchPhase::Began, point);
        RunSeconds(seconds);
        Input::FeedTouch(ETouchPhase::Moved, point + movement);
        RunFrames(2);
        Input::FeedTouch(ETouchPhase::Ended, point + movement);
        RunSeconds(0.3f);
    }
    ScreenMode Mode() const { return root->GetComponentInChildren<devtools::Window>()->CurrentScreenMode; }
    devtools::DebugTool& Panel() const { return *root->GetComponentInChildren<devtools::DebugTool>(); }

    Ref<GameObject> root;
};

TEST_F(WidgetPanelTest, MarkedMembersGetWidgetsAndThoseOfTheWrongTypeAreReported) {
    MarkedComponent& marked = GameObject::Create("Marked").AddComponent<MarkedComponent>();
    Open();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Exception in method: 'Add'"), HasSubstr("in field: 'count'")));
    EXPECT_THAT(Inspector::VisibleTexts(), ElementsAre("Count", "Speed", "1.50", "0.50", "2.00", "isImmortal"));
    // The field starts as false, so true can only come from the toggle's DefaultValue; in the same
    // way speed goes from 0 to 1.5.
    EXPECT_TRUE(marked.isImmortal);
    EXPECT_EQ(marked.speed, 1.5f);

    // The button takes count from 0 to 1, the toggle turns true into false, and the slider goes to
    // the middle of its range: (0.5 + 2) / 2 = 1.25.
    for (const char* control : {"button_widget(Clone)", "toggle_widget(Clone)", "Slider"}) Tap(control);
    EXPECT_EQ(marked.count, 1);
    EXPECT_FALSE(marked.isImmortal);
    EXPECT_NEAR(marked.speed, 1.25f, 0.01f);
}

TEST_F(WidgetPanelTest, TheHandleSwitchesModesAtEveryEdge) {
    Open("devtools/widget_example");
    const std::pair<const char*, Vector2> edges[] = {
        {"PlaceDown", {0, -30}}, {"PlaceLeft", {-30, 0}}, {"PlaceRight", {30, 0}}, {"PlaceUp", {0, 30}}};
    // Each pass begins and ends in Minimal, since the next one opens the full view from there by
    // holding the grip. The swipe goes towards the edge just chosen, so an edge that wasn't
    // applied would show as a window that doesn't hide.
    for (const auto& [toggle, outwards] : edges) {
        SCOPED_TRACE(toggle);
        Touch("Grip", 0.6f);
        ASSERT_EQ(Mode(), ScreenMode::Full);
        Tap("OptionsTab");
        Tap(toggle);
        Tap("CloseFullView");
        EXPECT_THAT(Inspector::VisibleTexts(), Contains("Make cube red"));

        Touch("Grip", 0.05f, outwards);
        EXPECT_EQ(Mode(), ScreenMode::Hided);
        EXPECT_THAT(Inspector::VisibleTexts(), testing::IsEmpty());
        // The grip can still be touched while no text is visible. A hold on the hidden window
        // leads to Minimal, not on to Full.
        Touch("Grip", 0.4f);
        EXPECT_EQ(Mode(), ScreenMode::Minimal);
    }
}

TEST_F(WidgetPanelTest, AuthoredBindersAndTheFacadeReachTheExample) {
    Open("devtools/widget_example");
    Tap("button_widget(Clone)");
    const Renderer& cube = *root->GetComponentInChildren<Renderer>();
    EXPECT_EQ(cube.SharedMaterial()->GetColor("_BaseColor"), (Color{1, 0, 0, 1}));
    Tap("Slider");
    // Half a turn may be read back as 180 or as -180 degrees, hence the absolute value.
    EXPECT_NEAR(std::abs(cube.GetTransform().EulerAngles().z), 180, 1);
}

// A stored mode of 2 opens the full view, or CloseFullView could not be tapped. Place 7 stands for
// no edge, and the bar then appears at the top. Closing the view stores the new mode, 1.
TEST_F(WidgetPanelTest, StartsAsItWasLeftUnlessTheStoredPlaceNamesNoEdge) {
    Preferences::SetInt("LastScreenMode", 2);
    Preferences::SetInt("LastScreenPlace", 7);
    Open();
    Tap("CloseFullView");
    EXPECT_EQ(Mode(), ScreenMode::Minimal);
    EXPECT_TRUE(Inspector::FindVisible("UpBar/Grip"));
    EXPECT_EQ(Preferences::GetInt("LastScreenMode"), 1);
}

TEST_F(WidgetPanelTest, WidgetsJoinTheBarByTheirSwitchAndLeaveNoRowWhenRemoved) {
    Open();
    const devtools::WidgetId first = Panel().CreateButton(nullptr, "First", true);
    Panel().CreateButton(nullptr, "Second", false);
    Touch("Grip", 0.6f);
    // First was created on the bar and Second off it, so both texts appear there only if this tap
    // turns on the switch of Second.
    Tap("OnMain");
    Tap("CloseFullView");
    EXPECT_THAT(Inspector::VisibleTexts(), ElementsAre("First", "Second"));

    Panel().RemoveWidget(first);
    // The second call passes an id that is already gone; it must leave Second alone, which the
    // count of one row below confirms.
    Panel().RemoveWidget(first);
    Touch("Grip", 0.6f);
    EXPECT_THAT(Inspector::VisibleTexts(), Not(Contains("First")));
    EXPECT_EQ(root->GetTransform().Find("FullView/Items")->Children().size(), 1u);
}

TEST_F(WidgetPanelTest, TheBarComesToRestOnWholeWidgets) {
    // Called without a window, so the results rest on the arguments alone.
    EXPECT_EQ(devtools::ScrollRectSnapping::SnapTarget(0.9f, 2), 0);
    EXPECT_EQ(devtools::ScrollRectSnapping::SnapTarget(0.25f, 4), 0);

    Preferences::SetInt("LastScreenPlace", 2);
    Open("devtools/widget_example");
    // A quick upward drag of 60 pixels that starts on a widget. The bar has to come to rest with
    // the first widget wholly out of sight, not cut in half.
    Touch("button_widget(Clone)", 0.05f, {0, 60});
    EXPECT_THAT(Inspector::VisibleTexts(), IsSupersetOf({"Rotate X", "Rotate Y"}));
    EXPECT_THAT(Inspector::VisibleTexts(), Not(Contains("Make cube red")));
}

TEST_F(WidgetPanelTest, WipingDeletesEverythingAndQuits) {
    // Gives the wipe a key to delete, and also opens the full view, where the options tab can be
    // tapped at once.
    Preferences::SetInt("LastScreenMode", 2);
    Open();
    Tap("OptionsTab");
    Tap("Wipe");
    EXPECT_FALSE(Preferences::HasKey("LastScreenMode"));
    EXPECT_TRUE(application->IsQuitRequested());
}
