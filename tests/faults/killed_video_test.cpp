#include "engine/assets/content.h"
#include "engine/system/preferences.h"
#include "engine/ui/inspector.h"
#include "faults/fault_test.h"
#include "foundation/currency/currencies_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/economy/economy_controller.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/store/store.h"
#include "platform/stand_ins/service_journal.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "services/advertising/advertisement.h"
#include "support/held_disk.h"

#include <thread>

namespace {

/// Coins that a video pays, and a gun or an upgrade that it gives, reach the disk in the frame they come, so a kill
/// soon after keeps them. Until the currency, the catalog and the upgrades asked for that, they waited for the store's
/// half-second write delay, and a kill in it lost them. Later ones are killed on a slow disk, which takes longer than
/// that to sync a save: until a save was read back before it was synced, such a kill lost them too.
class KilledVideoTest : public FaultTest {
protected:
    foundation::CurrencyController& Coins() { return *Resolve<foundation::CurrenciesController>().GetCurrency("Soft"); }

    /// As in the fault report, at level 2 with 1,000 coins.
    void LaunchWithThousandCoins(int level = 2) {
        Preferences::SetInt("saved_level_num", level);
        Preferences::SetFloat("Currency_Soft", 1000);
        LaunchToMenu();
    }

    /// Plays a video to its end, and waits for what it gave. The first frame that can show it is drawn only once a
    /// kill would leave it on the disk.
    void WatchVideoFor(std::string_view button, const std::function<bool()>& given) {
        ASSERT_TRUE(RunUntil([this] { return Resolve<services::Advertisement>().IsRewardedAvailable(); }));
        Tap(button);
        RunSeconds(static_cast<float>(platform::StandInSettings::Get().ads.seconds) + 0.5f);
        Inspector::Tap("Close");
        bool isDrawn = false;
        const auto draw = [&] {
            if (isDrawn || !given()) return;
            isDrawn = true;
            EXPECT_EQ(SavedAfterKillNow(), Stored()) << "as the frame that shows what the video gave is drawn";
        };
        for (float played = 0; played < 2 && !isDrawn; played += FRAME) application->Frame(FRAME, draw);
        ASSERT_TRUE(isDrawn);
    }

    /// What a kill at this moment would leave for the next launch.
    PreferenceValues SavedAfterKillNow() const {
        const std::filesystem::path killed = HeldDisk::Kill(dataFolder);
        PreferenceValues saved = PreferencesFile(killed).Read();
        std::filesystem::remove_all(killed);
        return saved;
    }

    /// Watches to its end the video that the button offers, and gives the coins that it paid and the balance then.
    void WatchVideo(std::string_view button) {
        const float before = Coins().Amount();
        WatchVideoFor(button, [&] { return Coins().Amount() != before; });
        paid = Coins().Amount() - before;
        balance = Coins().Amount();
    }

    /// From now on every save stops at its sync until the kill, when a kill comes after the video.
    void SlowTheDiskFor(float secondsAfter) {
        if (secondsAfter > 0) slowDisk.emplace(HeldDisk::EStep::Sync);
    }

    /// Nothing that the game has not begun to write by then reaches the disk. At 0, right after the frame of the coins.
    /// On a slow disk, the kill finds the data folder as the held sync has left it, that many seconds of real time on.
    void KillAfter(float seconds) {
        if (seconds > 0) RunSeconds(seconds);
        if (!slowDisk) {
            application->Abandon();
            Quit();
            return;
        }
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        const std::filesystem::path killed = HeldDisk::Kill(dataFolder);
        slowDisk.reset();
        application->Abandon();
        application.reset();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::rename(killed, dataFolder);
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
    std::optional<HeldDisk> slowDisk;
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
        SlowTheDiskFor(secondsAfter);
        WatchVideo("Multiply");
        EXPECT_EQ(paid, economy.GetLevelWinWithAdReward(level));
        EXPECT_EQ(balance, 1000 + economy.GetLevelReward(level) + paid);
        KillAfter(secondsAfter);
        EXPECT_EQ(CoinsSaved(), balance) << secondsAfter;
    }
}

// Analytics counts what it hears at once, so a kill just after that must not take back the coins that it counted.
TEST_F(KilledVideoTest, AKillAtOnceAfterAnalyticsHearsOfAVideosCoinsKeepsThem) {
    LaunchWithThousandCoins();
    StartRun();
    RunSeconds(0.2f);
    Resolve<game::GameLevelFinisherController>().StopWithWin();
    RunSeconds(3);
    std::vector<float> heard;
    platform::ServiceJournal::Recorded().Add(this, [&](const Json& line) {
        const Json& parameters = *line.Find("parameters");
        const Json* reason = parameters.Find("reason");
        if (line.Find("name")->AsString() != "currency_earn" || !reason || reason->AsString() != "ads_r") return;
        const PreferenceValues saved = SavedAfterKillNow();
        heard.push_back(std::get<float>(saved.at("Currency_Soft")));
        EXPECT_EQ(heard.back(), Coins().Amount()) << "killed as " << line.Find("service")->AsString() << " heard";
    });
    WatchVideo("Multiply");
    EXPECT_THAT(heard, testing::Not(testing::IsEmpty()));
}

TEST_F(KilledVideoTest, AKillJustAfterTheLossesVideoKeepsItsPrize) {
    for (const float secondsAfter : {0.0f, 0.1f}) {
        LaunchWithThousandCoins();
        StartRun();
        RunSeconds(0.2f);
        const int level = Resolve<game::LevelsController>().CurrentLevelNumber();
        Resolve<game::GameLevelFinisherController>().StopWithLose();
        RunSeconds(1.5f);
        SlowTheDiskFor(secondsAfter);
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
    SlowTheDiskFor(0.2f);
    WatchVideo("Video");
    EXPECT_GT(paid, 0);
    KillAfter(0.2f);
    EXPECT_EQ(CoinsSaved(), balance);
}

TEST_F(KilledVideoTest, AKillJustAfterTheStoresVideosKeepsTheGunAndTheUpgradeTheyGave) {
    const auto launch = [this](int level) {
        Preferences::SetInt("saved_level_num", level);
        // A gun given for a video, and an upgrade for one that the balance cannot pay.
        Content::Define("configs/guns/mp5.json", R"({"extends": "configs/guns/m1911", "_gunId": "MP5",
            "_upgradesConfigs": {"_grades": [{"_configs": [{"_price": 0, "_availableByAds": true},
                                                           {"_price": 70, "_availableByAds": true}]}]}})");
        LaunchToMenu();
    };
    const auto owns = [this] { return Resolve<meta::SkinState>().IsAvailable("MP5"); };
    const auto upgrade = [this] {
        return Resolve<player::GunsUpgradesController>()
            .GetUpgradeController(player::EWeaponId::MP5)
            .CurrentUpgradeIndex();
    };
    // Before a sniper level, 15, the level's own gun stays as it is, and nothing else writes in that frame.
    for (const int level : {2, 15}) {
        Preferences::DeleteKey("Weapons_a_skin__MP5");
        Preferences::DeleteKey("WEAPON_UPGRADE_INDEX_MP5");
        Preferences::SetString("Weapons_current_skin", "M1911");
        Preferences::SetFloat("Currency_Soft", 0);
        // The first video unlocks the gun, the second upgrades it.
        for (const float secondsAfter : {0.0f, 0.2f}) {
            launch(level);
            Tap("Store");
            RunSeconds(0.6f);
            Resolve<meta::Store>().SelectSkin(*Resolve<meta::SkinSystem>().GetSkinById("MP5"));
            RunSeconds(0.6f);
            const bool ownedBefore = owns();
            const int upgradeBefore = upgrade();
            SlowTheDiskFor(secondsAfter);
            WatchVideoFor("Video", [&] { return owns() != ownedBefore || upgrade() != upgradeBefore; });
            EXPECT_EQ(upgrade(), upgradeBefore + ownedBefore);
            const int upgradeAfter = upgrade();
            KillAfter(secondsAfter);
            launch(level);
            EXPECT_TRUE(owns()) << level << " " << secondsAfter;
            EXPECT_EQ(upgrade(), upgradeAfter) << level << " " << secondsAfter;
            Quit();
        }
    }
}

} // namespace
