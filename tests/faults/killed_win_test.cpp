#include "engine/system/preferences.h"
#include "faults/fault_test.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/economy/economy_controller.h"
#include "platform/stand_ins/service_journal.h"

namespace {

/// Whatever moment of the win screen the game is killed at, the next launch has the won level and its coins, once.
class KilledWinTest : public FaultTest {
protected:
    /// Everything up to this frame reached the disk, and nothing after it will.
    void Kill() {
        RunFrames();
        const Preferences::SaveTicket ticket = Preferences::Save();
        while (!Preferences::IsOnDisk(ticket)) RunFrames(1, 0);
        application->Abandon();
        Quit();
    }

    /// Counts the level rewards that this launch reports.
    void CountRewardsReported() {
        levelRewardsReported = 0;
        platform::ServiceJournal::Recorded().Add(this, [this](const Json& line) {
            const Json* name = line.Find("name");
            if (!name || name->AsString() != "currency_earn" || line.Find("service")->AsString() != "AppMetrica")
                return;
            levelRewardsReported += line.Find("parameters")->Find("reason")->AsString() == "level_win";
        });
    }

    int levelRewardsReported = 0;
};

TEST_F(KilledWinTest, AKillOnTheWinScreenKeepsTheLevelsCoinsAndPaysThemOnce) {
    const struct {
        float secondsShown;
        bool isPaidByScreen;
    } cases[] = {{0.1f, false}, {2.5f, true}};
    for (const auto [secondsShown, isPaidByScreen] : cases) {
        LaunchToMenu();
        const float balance = Preferences::GetFloat("Currency_Soft");
        StartRun();
        RunSeconds(0.2f);
        const int level = Resolve<game::LevelsController>().CurrentLevelNumber();
        const int reward = Resolve<meta::EconomyController>().GetLevelReward(level);
        Resolve<game::GameLevelFinisherController>().StopWithWin();
        RunSeconds(secondsShown);
        Kill();

        CountRewardsReported();
        LaunchToMenu();
        EXPECT_EQ(Preferences::GetInt("saved_level_num"), level + 1) << secondsShown;
        EXPECT_EQ(Preferences::GetFloat("Currency_Soft"), balance + reward) << secondsShown;
        EXPECT_EQ(levelRewardsReported, isPaidByScreen ? 0 : 1) << secondsShown;
        Kill();
        LaunchToMenu();
        EXPECT_EQ(Preferences::GetFloat("Currency_Soft"), balance + reward) << secondsShown;
        Quit();
    }
}

} // namespace
