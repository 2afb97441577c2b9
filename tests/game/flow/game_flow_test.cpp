/*
 * Takes the game through launch, menu, run, finish and relaunch, and checks what is recorded,
 * reported and signalled on the way. Launch starts an application on the test's data folder and
 * collects reported finishes from then on; KillAndLaunch drops that application and starts another
 * on the same folder, so that only what was saved carries over. Signals are gathered in the shared
 * list of events once RecordSignals has been called.
 */
#include <filesystem>

#include "engine/inject/context.h"
#include "engine/input/input.h"
#include "engine/system/preferences.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/views.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/flow/game_level_loader_controller.h"
#include "game/health/health.h"
#include "game/levels/levels_system.h"
#include "game/record/game_prefs_controller.h"
#include "game/tools/game_hotkeys_controller.h"
#include "meta/economy/economy_controller.h"
#include "platform/stand_ins/service_journal.h"
#include "player/actor/arms_actor.h"
#include "support/game/level_test.h"

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using StateId = GameLevelDataController::StateId;

class GameFlowTest : public LevelTest {
protected:
    // A folder left by an interrupted run would pass for an earlier launch of this test.
    GameFlowTest() { std::filesystem::remove_all(_dataFolder); }
    ~GameFlowTest() override {
        // The application goes first, while its folder still exists, so that it cannot write to it
        // after the removal.
        application.reset();
        std::filesystem::remove_all(_dataFolder);
    }

    /// Its second checkpoint never wakes, so a run lasts until the test ends it.
    void Launch() {
        Restart({.dataFolder = _dataFolder});
        // Keeps only the finishes of the newest launch, which lets a test tell who reported a run.
        finishes.clear();
        // Added before the launch goes on to the menu, since a run that was cut short is reported
        // on the way there.
        platform::ServiceJournal::Recorded().Add(this, &GameFlowTest::OnServiceCalled);
        DefineCampaign({Level("street", {Segment(CheckpointAt(0) + "," + CheckpointAt(4, "", 1000))}, 2)});
        LaunchToMenu();
    }

    void KillAndLaunch() {
        RunFrames();
        // Waits for the disk in frames of no length, so that the run does not get older meanwhile.
        // Abandoning the application before the ticket is on disk could lose the record that the
        // next launch is to find.
        Preferences::SaveTicket ticket = Preferences::Save();
        while (!Preferences::IsOnDisk(ticket)) RunFrames(1, 0);
        application->Abandon();
        Launch();
    }

    void RecordSignals() {
        // Both the level and the loading streams begin with "gameplay/l". Cutting the nine
        // characters of "gameplay/" leaves "levelstart", or "loading on" for a signal that carries
        // true.
        Signals::Sent().Add(this, [this](const Signal& signal) {
            if (signal.stream.starts_with("gameplay/l"))
                events.push_back(fmt::format("{}{}", signal.stream.substr(9),
                                             !signal.value   ? ""
                                             : *signal.value ? " on"
                                                             : " off"));
        });
    }

    GamePrefsController::LastLevelData Record() { return Resolve<GamePrefsController>().LastLevel(); }
    GameLevelFinisherController& Finisher() { return Resolve<GameLevelFinisherController>(); }

    /// Checks the given keys of the latest "level_finish", which leaves at the end of its frame, once what the finish
    /// changed is staged.
    void ExpectFinish(const std::string& expected) {
        RunFrames();
        ASSERT_FALSE(finishes.empty());
        const Json wanted = Json::Parse(expected);
        for (const auto& [key, value] : wanted.AsObject()) {
            // A missing key reads as a bare nothing, which no JSON value prints as, so it fails
            // under its own name.
            const Json* sent = finishes.back().Find(key);
            EXPECT_EQ(sent ? sent->Dump() : "nothing", value.Dump()) << key;
        }
    }

    std::vector<Json> finishes;

private:
    void OnServiceCalled(const Json& line) {
        const Json* name = line.Find("name");
        const bool isFinish = name && name->AsString() == "level_finish";
        // Other services may be sent the same event; taking it from one keeps a single entry for
        // each finish.
        if (isFinish && line.Find("service")->AsString() == "AppMetrica") finishes.push_back(*line.Find("parameters"));
    }

    std::string _dataFolder =
        testing::TempDir() + "holdout_" + testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(GameFlowTest, ALossALeaveAndAWinAreRecordedAndReported) {
    Launch();
    RecordSignals();

    StartRun();
    RunSeconds(3);
    // Far more than the actor can bear. By now the empty first checkpoint is done, hence the
    // progress of 50, one of two.
    GameProbe::Actor()->GetHealth().AddDamage(1e6f);
    ExpectFinish(R"J({"result": "lose", "time": 3, "progress": 50, "level_number": 1, "level_try": 1, "level_count": 1,
                     "level_name": "street_0(clone)", "level_type": "raid", "level_loop": 1})J");

    RunSeconds(3);
    Tap("Restart");
    GoToMenu();
    StartRun();
    PressRestart();
    ExpectFinish(R"({"result": "leave", "progress": 0, "level_try": 2})");

    GoToMenu();
    StartRun();
    Finisher().StopWithWin();
    // The first result stands: neither a second win nor a loss after it may be reported, which the
    // count of three below confirms.
    Finisher().StopWithWin();
    Finisher().StopWithLose();
    ExpectFinish(R"({"result": "win", "progress": 100, "level_number": 1, "level_try": 3})");
    EXPECT_EQ(finishes.back().Find("reward_soft")->AsFloat(), Resolve<meta::EconomyController>().GetLevelReward(0));
    EXPECT_THAT(finishes, SizeIs(3));
    // Leaving a run is signalled as a fail too, though it is reported as "leave".
    EXPECT_THAT(events, ElementsAre("levelstart", "levelfail", "loading on", "loading off", "levelstart", "levelfail",
                                    "loading on", "loading off", "levelstart", "levelwin"));

    // The win moved the player on, so the tries of the level start again at 1, while the absolute
    // count goes on from the three runs before to 4.
    KillAndLaunch();
    StartRun();
    EXPECT_EQ(Record().LevelNumber, 1);
    EXPECT_EQ(Record().LevelTry, 1);
    EXPECT_EQ(Record().AbsoluteTryNum, 4);
}

TEST_F(GameFlowTest, ARunKilledInTheBackgroundIsReportedByTheNextLaunchOnly) {
    Launch();
    StartRun();
    RunSeconds(2);
    // Losing focus is what marks the run as unfinished in the record, for the next launch to find.
    application->SetFocus(false);

    KillAndLaunch();
    EXPECT_THAT(finishes, SizeIs(1));
    ExpectFinish(R"({"result": "close", "time": 2, "progress": 50, "level_try": 1})");

    // The report must have been used up by the launch before, or the same run would be reported
    // twice.
    KillAndLaunch();
    EXPECT_THAT(finishes, IsEmpty());
}

TEST_F(GameFlowTest, AFinishedRunIsNeverMarkedUnfinished) {
    Launch();
    StartRun();
    application->SetFocus(false);
    application->SetFocus(true);
    // Coming back takes the mark away, but the state written on the way out stays.
    EXPECT_FALSE(Record().IsGameStartedButNotCompleted);
    EXPECT_EQ(Record().State, StateId::Close);

    application->SetFocus(false);
    // The run ends while its mark is set, so the finish itself has to clear it; a later loss of
    // focus must not set it again.
    Finisher().StopWithLose();
    EXPECT_FALSE(Record().IsGameStartedButNotCompleted);

    application->SetFocus(true);
    application->SetFocus(false);
    EXPECT_FALSE(Record().IsGameStartedButNotCompleted);
}

TEST_F(GameFlowTest, APauseScreenHoldsTimeOnlyIfItOpenedInARunAndUntilItCloses) {
    Launch();
    Views::Show("Common/Settings");
    EXPECT_EQ(Time::Scale(), 1);
    Views::Hide("Common/Settings");

    StartRun();
    Views::Show("Common/Settings");
    Views::Show("Common/Privacy");
    // Settings is still open beneath, so closing the upper screen must not let time go on.
    Views::Hide("Common/Privacy");
    EXPECT_EQ(Time::Scale(), 0);

    Finisher().StopWithLose();
    // The run is over by now, yet the screen that stopped time still has to release it.
    Views::Hide("Common/Settings");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameFlowTest, StandingIdleLosesTheFirstLevelAndItCanThenBeWon) {
    // No campaign is defined here, unlike in Launch, so this plays the first level the game itself
    // comes with.
    LaunchToMenu();
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Views::IsVisible("Game/Lose"); }, 60));

    EXPECT_TRUE(PlayUntil([this] { return Record().State == StateId::Win; }));
    EXPECT_EQ(Record().LevelTry, 2);
}

TEST_F(GameFlowTest, ALoadRequestDuringALoadIsIgnored) {
    Launch();
    RecordSignals();
    // The first request starts the load and the next three fall into it. A single pair of loading
    // signals shows that they started nothing.
    for (int frame = 0; frame < 4; ++frame) {
        Resolve<GameController>().RestartLevel();
        EXPECT_FALSE(GameController::IsGameReady());
        RunFrames();
    }
    ASSERT_TRUE(RunUntilReady());
    // Time for a load that was wrongly put off to show itself.
    RunSeconds(1);

    EXPECT_THAT(events, ElementsAre("loading on", "loading off"));
}

TEST_F(GameFlowTest, TheHotkeysCompleteACheckpointAndWinWhichOnlyOneLevelLabelShowsAtOnce) {
    Launch();
    GameHotkeysController hotkeys(Resolve<GameController>(), Finisher(), Levels());
    const auto press = [&](EKeyCode key) {
        Input::FeedKey(key, true);
        RunFrames();
        // This controller was made by hand, so the test has to tick it, after the frame that takes
        // in the key. The release afterwards makes the next press a new one.
        hotkeys.Tick();
        Input::FeedKey(key, false);
        RunFrames();
    };
    const auto addLabel = [this](const std::string& json) -> const Text& {
        GameObject& label = Spawn(json);
        // The labels are spawned after the scene was set up, so they are given their dependencies
        // by hand.
        SceneContext::Of(Scenes::Active())->GetContainer().Inject(label);
        return *label.GetComponent<Text>();
    };
    const Text& built = addLabel(R"({"Text": {}, "UILevelIndex": {}})");
    const Text& next = addLabel(R"({"Text": {}, "UILevelNumSetter": {"_text": "."}})");

    press(EKeyCode::C);
    // Without a run the key must do nothing.
    EXPECT_EQ(Levels().Progress(), 0);
    StartRun();
    press(EKeyCode::C);
    EXPECT_EQ(Levels().Progress(), 50);
    press(EKeyCode::W);
    // After the win one label still shows the level that is built, the other already the next. The
    // first catches up once the menu has loaded that level.
    EXPECT_EQ(built.GetText(), "Level: 1");
    EXPECT_EQ(next.GetText(), "LEVEL:  2");
    GoToMenu();
    EXPECT_EQ(built.GetText(), "Level: 2");
}

} // namespace
