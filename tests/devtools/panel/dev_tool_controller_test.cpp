/*
 * Drives the panel as a user would, with taps on a small screen, and reads back the texts drawn
 * and the places that catch a pointer. The fixture sizes the screen before it initializes the
 * panel, since positions and scale depend on it. The fixture also serves as the tool: its two draw
 * methods are registered as handlers and leave a label each.
 */
#include "devtools/panel/dev_tool_controller.h"

#include "devtools/panel/dev_tool_config.h"
#include "devtools/panel/dev_tool_model.h"
#include "devtools/panel/dev_tool_view.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/gui/gui.h"
#include "engine/ui/inspector.h"
#include "engine/ui/pointer/pointers.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// A panel with the default config on a screen of two pixels per design unit.
class DevToolControllerTest : public EngineTest {
public:
    void DrawA() { Gui::Label("A"); }
    void DrawB() { Gui::Label("B"); }

protected:
    static constexpr Vector2 ON_BUTTON{100, 1090};
    static constexpr Vector2 ON_PANEL{200, 400};

    DevToolControllerTest() {
        Screen::Resize(800, 1200);
        panel.Initialize();
        RunFrames(2);
    }

    void Press(std::string_view text) {
        Inspector::TapGui(text);
        RunFrames(5);
    }
    void TapWhereTheButtonIs() {
        Input::FeedTap(ON_BUTTON);
        RunFrames(5);
    }

    devtools::DevToolConfig config;
    devtools::DevToolModel model;
    // Declared last, because the panel is built from the config and the model, and members are
    // initialized in the order of declaration.
    devtools::DevToolController panel{config, model, GameObject::Create("View").AddComponent<devtools::DevToolView>()};
};

TEST_F(DevToolControllerTest, IsRevealedOpenedClosedHiddenAndDisabledByTaps) {
    EXPECT_THAT(Inspector::GuiTexts(), IsEmpty());
    // While hidden, the button must not take taps meant for the game. The first tap there only
    // reveals it.
    EXPECT_FALSE(Pointers::Cast(ON_BUTTON));
    TapWhereTheButtonIs();
    EXPECT_TRUE(Pointers::Cast(ON_BUTTON));
    EXPECT_FALSE(Pointers::Cast(ON_PANEL));

    Press("DEBUG");
    Press("X");
    EXPECT_THAT(Inspector::GuiTexts(), ElementsAre("X", "HIDE", "DISABLE")) << "the close buttons are deaf at first";
    EXPECT_TRUE(Pointers::Cast(ON_PANEL));
    RunSeconds(0.3f);
    Press("X");
    EXPECT_THAT(Inspector::GuiTexts(), ElementsAre("DEBUG"));

    // After HIDE the tap brings the button back, which the next pass needs in order to press
    // DEBUG. After DISABLE the same tap does nothing, as the last check shows.
    for (const char* way : {"HIDE", "DISABLE"}) {
        Press("DEBUG");
        RunSeconds(0.3f);
        Press(way);
        EXPECT_THAT(Inspector::GuiTexts(), IsEmpty());
        TapWhereTheButtonIs();
    }
    EXPECT_THAT(Inspector::GuiTexts(), IsEmpty());
}

TEST_F(DevToolControllerTest, TabsComeAndGoWithTheirToolsWhichDrawNewestFirst) {
    constexpr auto A = &DevToolControllerTest::DrawA;
    constexpr auto B = &DevToolControllerTest::DrawB;
    DevToolControllerTest* tool = this;
    panel.AddHandler("APP", tool, A);
    for (const auto draw : {A, B, A}) panel.AddHandler("GAME", tool, draw);
    // Takes away the oldest of the two equal handlers. B and the later A remain, which drawn
    // newest first gives A, B.
    panel.RemoveHandler("GAME", tool, A);
    panel.RemoveHandler("APP", tool, A);
    // A tab that was never added is ignored.
    panel.RemoveHandler("NONE", tool, A);
    panel.AddHandler("TOOLS", tool, B);
    TapWhereTheButtonIs();
    Press("DEBUG");
    Press("GAME");
    EXPECT_THAT(Inspector::GuiTexts(), ElementsAre("X", "HIDE", "DISABLE", "TOOLS", "GAME", "A", "B"));

    for (const auto draw : {A, B}) panel.RemoveHandler("GAME", tool, draw);
    RunFrames();
    // With its last handler the open GAME tab goes too, and the panel shows the remaining one.
    EXPECT_THAT(Inspector::GuiTexts(), ElementsAre("X", "HIDE", "DISABLE", "TOOLS", "B"));
}

TEST_F(DevToolControllerTest, ScalesWithTheHeightOfTheSafeArea) {
    Screen::SetSafeInsets({0, 60, 0, 180});
    Screen::Resize(1080, 2400);
    // The safe height is 2400 - 60 - 180 = 2160 pixels, and 2160 / 600 design units = 3.6. The
    // inset of 180 pixels is then 180 / 3.6 = 50 units.
    EXPECT_FLOAT_EQ(model.RescaleVector.x, 3.6f);
    EXPECT_FLOAT_EQ(model.SafeArea.y, 50);
}
