/*
 * Steps through a launch frame by frame until the menu is there, and watches the bar of the launch
 * screen while the game is being readied and while the screen leaves.
 */
#include "engine/input/screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/views/views.h"
#include "engine/ui/widgets/progress_bar.h"
#include "game/flow/game_controller.h"
#include "support/game/game_test.h"

namespace {

// True for a view that is still leaving as well, since it only asks whether one is hidden.
bool IsUp(std::string_view view) {
    return std::ranges::any_of(Views::Find(view), [](const Ref<UIView>& found) { return !found->IsHidden(); });
}

TEST_F(GameTest, TheLaunchScreenCountsTheFirstLevelAndFillsItsBarBeforeItLeavesOverNoOtherLoadingScreen) {
    Screen::Resize(540, 960);
    // Drawn, as a window draws it, so that the first level is warmed up on the graphics driver under the screen.
    Graphics::Draw();
    application->Launch();
    float mostBeforeReady = 0;
    int framesLeaving = 0;
    // The limit of 60 played seconds ends a launch that never reaches the menu, which the
    // assertion below then reports.
    for (float played = 0; played < 60 && !GameProbe::IsInMenu(); played += FRAME) {
        if (Inspector::FindVisible("Accept")) Inspector::Tap("Accept");
        RunFrames();
        const std::vector<Ref<UIView>> launch = Views::Find("Launch/Loading");
        if (launch.empty() || launch.front()->IsHidden()) continue;
        const float bar = launch.front()->GetObject().GetComponentInChildren<ProgressBar>()->Progress();
        if (!game::GameController::IsGameReady()) mostBeforeReady = std::max(mostBeforeReady, bar);
        // Neither hidden nor up: the screen is on its way out, and the checks below hold for these
        // frames only.
        if (launch.front()->IsUp()) continue;
        ++framesLeaving;
        EXPECT_EQ(bar, 1) << "the bar is full before the screen starts to leave, at " << played;
        EXPECT_FALSE(IsUp("Game/Loading")) << "the game's own loading screen has gone, at " << played;
    }
    ASSERT_TRUE(GameProbe::IsInMenu());
    // Without a single such frame the checks in the loop would have passed unasked.
    EXPECT_GT(framesLeaving, 0);
    EXPECT_GT(mostBeforeReady, 0.75f) << "the bar moves on while the first level is readied";
}

} // namespace
