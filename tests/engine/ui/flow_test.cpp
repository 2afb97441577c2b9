/*
 * Drives a small graph of four nodes by signals, taps and the back key, and checks which node is
 * active and which events the views announce. The fixture builds the canvas and graph, `Watch`
 * writes a view's events into `heard`, and each test compares that list as a whole, so an extra,
 * missing or misplaced event fails it.
 */
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/flow/flow_controller.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/views/views.h"

namespace {

using ::testing::ElementsAre;

class FlowTest : public CanvasTest {
protected:
    FlowTest() {
        Build(R"(
            {"name": "Menu", "template": "ui/kit/hud", "UIView": {"_id": "Game/Menu"},
             "children": [{"name": "Open", "template": "ui/kit/button"}]},
            {"name": "Lose", "template": "ui/kit/screen", "UIView": {"_id": "Game/Lose"}},
            {"name": "Settings", "template": "ui/kit/screen", "UIView": {"_id": "Common/Settings"}},
            {"name": "Offer", "template": "ui/kit/popup", "patch": {"CloseButton": {"Button": {"_signal": "offer/close"}}}},
            {"name": "Flow", "FlowController": {"_graph": {
                "_nodes": [
                    {"name": "Menu", "views": ["Game/Menu"], "transitions": [
                        {"button": "Open", "to": "Settings"}, {"signal": "game/fail", "to": "Lose"}]},
                    {"name": "Settings", "popup": true, "views": ["Common/Settings"], "sendOnExit": ["game/closed"]},
                    {"name": "Lose", "views": ["Game/Lose"]},
                    {"name": "Loading"}],
                "_globalTransitions": [{"signal": "game/loading", "value": true, "to": "Loading"}]}}})");
        // Lets the start settle before a test listens: a late event of the menu's own showing
        // would otherwise land in `heard`.
        RunSeconds(0.5f);
    }

    // Events carry no view name, so watching two views in one test would mix their entries in
    // `heard`.
    UIView& Watch(std::string_view name) {
        UIView& view = Get<UIView>(name);
        view.ShowStarted.Add(this, [this] { heard.push_back("show"); });
        view.ShowFinished.Add(this, [this] { heard.push_back("visible"); });
        view.HideStarted.Add(this, [this] { heard.push_back("hide"); });
        view.HideFinished.Add(this, [this] { heard.push_back("hidden"); });
        return view;
    }

    std::string Node() { return Get<FlowController>("Flow").ActiveNode()->Name(); }

    std::vector<std::string> heard;
};

// The second `Hide` adds nothing. The `Show` two frames later overtakes the hiding, so no "hidden"
// stands between "hide" and "show", whereas `InstantHide` gives both of its events at once.
TEST_F(FlowTest, AViewAnimatesWhileTimeStandsStillAndCanTurnRound) {
    Time::SetScale(0);
    UIView& view = Watch("Lose");
    EXPECT_FALSE(view.GetObject().IsActiveSelf());
    view.Show();
    RunSeconds(0.5f);
    view.Hide();
    view.Hide();
    RunFrames(2);
    view.Show();
    RunSeconds(0.5f);
    view.InstantHide();
    EXPECT_THAT(heard, ElementsAre("show", "visible", "hide", "show", "visible", "hide", "hidden"));
    EXPECT_FALSE(view.GetObject().IsActiveSelf());
}

// No frame runs before the first check, so "show" must come from within `Send`. The value false
// does not match the global transition, which asks for true. "visible" is missing because the view
// is sent away before a frame could finish its showing.
TEST_F(FlowTest, SignalsActInsideTheSendingCall) {
    Watch("Lose");
    Signals::Send("game", "fail");
    EXPECT_THAT(heard, ElementsAre("show"));
    Signals::Send("game", "loading", false);
    EXPECT_EQ(Node(), "Lose");
    Signals::Send("game", "loading", true);
    RunSeconds(0.5f);
    EXPECT_THAT(heard, ElementsAre("show", "hide", "hidden"));
}

// The listener sends its signal while the change to Lose is still under way. When the outer `Send`
// returns, both changes are done and Lose is down again.
TEST_F(FlowTest, ASignalSentDuringAChangeFollowsIt) {
    Get<UIView>("Lose").ShowStarted.Add(this, [] { Signals::Send("game", "loading", true); });
    Signals::Send("game", "fail");
    EXPECT_EQ(Node(), "Loading");
    EXPECT_FALSE(Get<UIView>("Lose").IsUp());
}

// The popup lies over the menu, whose view stays up and so adds nothing to `heard`. Hiding the
// view directly and then going back must give one hide command and one "closed", not two.
TEST_F(FlowTest, APopupThatHidesItselfIsAnnouncedOnceEachWay) {
    Watch("Menu");
    Views::Commanded().Add(this, [this](const ViewCommand& command) {
        heard.push_back(fmt::format("{} {} {}", command.category, command.name, command.IsShow()));
    });
    Signals::Stream("game", "closed").Add(this, [this] { heard.push_back("closed"); });
    Tap("Open");
    Get<UIView>("Settings").Hide();
    Signals::FireBack();
    EXPECT_EQ(Node(), "Menu");
    EXPECT_THAT(heard, ElementsAre("Common Settings true", "Common Settings false", "closed"));
}

TEST_F(FlowTest, TheBackKeyGoesToTheCatcherInFrontBeforeTheGraph) {
    Signals::Stream("offer", "close").Add(this, [this] { Get<UIView>("Offer").InstantHide(); });
    Tap("Open");
    Get<UIView>("Offer").Show();
    // The first back closes the offer and leaves the graph at Settings; with the offer gone, the
    // second takes the graph to Menu.
    for (const char* node : {"Settings", "Menu"}) {
        Input::FeedBack();
        RunFrames();
        EXPECT_TRUE(Get<UIView>("Offer").IsHidden());
        EXPECT_EQ(Node(), node);
    }
}

} // namespace
