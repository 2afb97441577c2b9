/*
 * Runs the whole game with the testing panel switched on and presses its buttons by their texts.
 * OpenTab sets the build flag before the launch, because the launch decides whether there is a
 * panel. A path such as "GUNS:/Next" tells apart buttons that share a text by the heading they
 * belong to. The last two tests work on real files, so they restart the game on a folder of their
 * own and restart it without that folder at the end.
 */
#include "devtools/panel/testing_build.h"

#include <filesystem>
#include <fstream>

#include "devtools/panel/dev_tool_controller.h"
#include "engine/input/input.h"
#include "engine/system/preferences.h"
#include "engine/system/preferences_store.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "game/loading/levels_controller.h"
#include "player/actor/arms_actor.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"
#include "support/game/game_test.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

class TestingBuildTest : public GameTest {
protected:
    void OpenTab(std::string_view tab) {
        devtools::SetTestingBuild(true);
        LaunchToMenu();
        Press("DEBUG");
        Press(tab);
    }
    void Press(std::string_view path) {
        Inspector::TapGui(path);
        RunSeconds(0.5f);
    }
    void ScrollToTheEnd() {
        // A fixed point on the screen, so a change of screen size or panel layout can make the tap
        // miss.
        constexpr Vector2 FOOT_OF_THE_SCROLL_BAR{379, 112};
        Input::FeedTap(FOOT_OF_THE_SCROLL_BAR);
        RunFrames(5);
    }
};

TEST_F(TestingBuildTest, TheShippedGameHasNoPanel) {
    devtools::SetTestingBuild(false);
    LaunchToMenu();
    EXPECT_FALSE(GameProbe::Find<devtools::DevToolController>());
    EXPECT_THAT(Inspector::GuiTexts(), testing::IsEmpty());
}

TEST_F(TestingBuildTest, TheGameTabChangesMoneyGunAndLevelAndEndsRuns) {
    OpenTab("GAME");
    EXPECT_THAT(Inspector::GuiTexts(), IsSupersetOf({"PLAYER INPUT:", "SLOW MOTION:"}));
    Press("+100");
    // Gives the shown balance time to count up to its new value.
    RunSeconds(2);
    EXPECT_THAT(Inspector::VisibleTexts(), Contains("100"));

    const player::EWeaponId firstGun = GameProbe::Actor()->Gun()->Config().GunId();
    Press("GUNS:/Next");
    EXPECT_NE(GameProbe::Actor()->Gun()->Config().GunId(), firstGun);

    Press("LEVELS:/Next");
    GoToMenu();
    EXPECT_EQ(Resolve<game::LevelsController>().CurrentLevelNumber(), 1);

    for (const char* result : {"Lose", "Win"}) {
        // The panel is still open from the presses before, so it is closed to start the run and
        // opened again for the result.
        Press("X");
        StartRun();
        Press("DEBUG");
        Press(result);
        EXPECT_TRUE(RunUntil([&] { return Views::IsVisible(std::string("Game/") + result); })) << result;
    }
}

TEST_F(TestingBuildTest, TheToolsTabShowsTheProfilerAndTheLog) {
    OpenTab("TOOLS");
    EXPECT_THAT(Inspector::GuiTexts(), IsSupersetOf({"Remote configs:", "ADS:"}));
    // The profiler and the console are at the end of the tab.
    ScrollToTheEnd();
    Press("PROFILER:/Active");
    EXPECT_THAT(Inspector::GuiTexts(), Contains(HasSubstr("draw calls")));
    // Logged before the console is shown, so the console has to list earlier messages too.
    Log::Info("Something happened");
    Press("CONSOLE:/Show");
    EXPECT_THAT(Inspector::GuiTexts(), Contains("Something happened"));
    Press("Close");
    EXPECT_THAT(Inspector::GuiTexts(), testing::Not(Contains("Something happened")));
}

TEST_F(TestingBuildTest, TheAppTabHidesTheInterfaceAndReloadsWithEachToolListedOnce) {
    OpenTab("APP");
    Press("UI:/HIDE");
    EXPECT_THAT(Inspector::VisibleTexts(), testing::IsEmpty());
    Press("UI:/SHOW");
    EXPECT_THAT(Inspector::VisibleTexts(), Contains("START"));

    for (const char* reload : {"Reload Scene", "Reload App"}) {
        SCOPED_TRACE(reload);
        // A Ref turns empty when its object is destroyed, so the check after the reload proves
        // that the old scene is really gone.
        const Ref<game::LevelsController> before = Resolve<game::LevelsController>();
        Press(reload);
        GoToMenu();
        EXPECT_FALSE(before);
        // A tool that did not remove its handler on the way out would be listed twice by now.
        EXPECT_THAT(Inspector::GuiTexts(), Contains("UI:").Times(1));
    }
    Press("X");
    StartRun();
}

TEST_F(TestingBuildTest, TheAppTabClearsStoredDataAndTheGameSavesAgainAfterwards) {
    std::string path = testing::TempDir() + "holdout-data-XXXXXX";
    // mkdtemp writes the folder's final name over the six X in place, which is why the path is not
    // const.
    const std::filesystem::path folder = mkdtemp(path.data());
    Restart({.dataFolder = folder});
    Preferences::SetInt("progress", 1);
    std::ofstream(folder / "cache") << "stale";
    OpenTab("APP");
    Press("Clear Prefs");
    EXPECT_FALSE(Preferences::HasKey("progress"));
    // A write still under way could otherwise put a file back into the folder while it is being
    // cleared.
    PreferencesStore::Current().WaitForDisk();
    Press("Clear Persistent");
    EXPECT_FALSE(std::filesystem::exists(folder / "cache"));

    Preferences::SetInt("progress", 2);
    // The value has to come back from disk, which shows that saving still works in the cleared
    // folder.
    Restart({.dataFolder = folder});
    EXPECT_EQ(Preferences::GetInt("progress"), 2);
    // Moves the game off the folder before it is deleted.
    Restart();
    std::filesystem::remove_all(folder);
}

TEST_F(TestingBuildTest, ClearingPersistentDataThatCannotBeReachedIsLoggedAsDoneAndThenFails) {
    std::string path = testing::TempDir() + "holdout-data-XXXXXX";
    const std::filesystem::path folder = mkdtemp(path.data());
    Restart({.dataFolder = folder});
    OpenTab("APP");
    const Object listener;
    std::vector<std::string> log;
    Log::Listen(&listener, [&log](ELogLevel, std::string_view message) { log.emplace_back(message); });
    // With the folder gone, the clearing has nothing to open and fails.
    std::filesystem::remove_all(folder);
    Press("Clear Persistent");
    const auto cleared = std::ranges::find(log, "AppDataDevTool->Persistent was cleared");
    ASSERT_NE(cleared, log.end());
    // Searches only behind the success message, so the order is checked as well: first the
    // message, then the error.
    EXPECT_THAT(std::vector(cleared + 1, log.end()), Contains(HasSubstr("cannot open directory")));
    TakeErrors();
    Restart();
}
