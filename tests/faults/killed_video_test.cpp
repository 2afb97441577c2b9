#include "engine/system/preferences.h"
#include "engine/ui/inspector.h"
#include "faults/fault_test.h"
#include "foundation/currency/currencies_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/economy/economy_controller.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "services/advertising/advertisement.h"

namespace {

/// Coins that a video pays reach the disk in the frame they come, so a kill soon after keeps them. Until the currency
/// asked for that, they waited for the store's half-second write delay, and a kill in it lost them.
class KilledVideoTest : public FaultTest {
protected:
    foundation::CurrencyController& Coins() { return *Resolve<foundation::CurrenciesController>().GetCurrency("Soft"); }

    /// As in the fault report, at level 2 with 1,000 coins.
    void LaunchWithThousandCoins(int level = 2) {
        Preferences::SetInt("saved_level_num", level);
        Preferences::SetFloat("Currency_Soft", 1000);
        LaunchToMenu();
    }

    /// Watches to its end the video that the button offers, and gives the coins that it paid and the balance then.
    void WatchVideo(std::string_view button) {
        ASSERT_TRUE(RunUntil([this] { return Resolve<services::Advertisement>().IsRewardedAvailable(); }));
        Tap(button);
        RunSeconds(static_cast<float>(platform::StandInSettings::Get().ads.seconds) + 0.5f);
        const float before = Coins().Amount();
        Inspector::Tap("Close");
        ASSERT_TRUE(RunUntil([&] { return Coins().Amount() != before; }, 2));
        paid = Coins().Amount() - before;
        balance = Coins().Amount();
    }

    /// Nothing that the game has not begun to write by then reaches the disk. At 0, right after the frame of the coins.
    void KillAfter(float seconds) {
        if (seconds > 0) RunSeconds(seconds);
        application->Abandon();
        Quit();
    }

    /// What the next launch finds.
    float CoinsSaved() {
        LaunchToMenu();
        const float saved = Coins().Amount();
        Quit();
        return saved;
    }

    float paid = 0;
    float balance = 0;
};

TEST_F(KilledVideoTest, AKillJustAfterTheWinsVideoKeepsItsCoins) {
    for (const float secondsAfter : {0.0f, 0.2f}) {
        LaunchWithThousandCoins();
        StartRun();
        RunSeconds(0.2f);
        const int level = Resolve<game::LevelsController>().CurrentLevelNumber();
        const auto& economy = Resolve<meta::EconomyController>();
        Resolve<game::GameLevelFinisherController>().StopWithWin();
        RunSeconds(3);
        WatchVideo("Multiply");
        EXPECT_EQ(paid, economy.GetLevelWinWithAdReward(level));
        EXPECT_EQ(balance, 1000 + economy.GetLevelReward(level) + paid);
        KillAfter(secondsAfter);
        EXPECT_EQ(CoinsSaved(), balance) << secondsAfter;
    }
}

TEST_F(KilledVideoTest, AKillJustAfterTheLossesVideoKeepsItsPrize) {
    for (const float secondsAfter : {0.0f, 0.2f}) {
        LaunchWithThousandCoins();
        StartRun();
        RunSeconds(0.2f);
        const int level = Resolve<game::LevelsController>().CurrentLevelNumber();
        Resolve<game::GameLevelFinisherController>().StopWithLose();
        RunSeconds(1.5f);
        WatchVideo("Prize");
        EXPECT_EQ(paid, Resolve<meta::EconomyController>().GetLevelLoseWithAdReward(level));
        KillAfter(secondsAfter);
        EXPECT_EQ(CoinsSaved(), balance) << secondsAfter;
    }
}

TEST_F(KilledVideoTest, AKillJustAfterTheSoftOffersVideoKeepsItsCoins) {
    // The first level that offers it.
    LaunchWithThousandCoins(3);
    ASSERT_TRUE(RunUntil([] { return Inspector::FindVisible("SoftOffer/Open") != nullptr; }, 40));
    RunSeconds(1.5f);
    Tap("SoftOffer/Open");
    RunSeconds(0.6f);
    WatchVideo("Video");
    EXPECT_GT(paid, 0);
    KillAfter(0.2f);
    EXPECT_EQ(CoinsSaved(), balance);
}

} // namespace
