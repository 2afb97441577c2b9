#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/system/preferences.h"
#include "engine/system/preferences_store.h"
#include "faults/fault_test.h"
#include "platform/billing/order_book.h"
#include "services/purchases/iap_manager.h"

namespace fs = std::filesystem;

namespace {

/// While it lives, every file of this process is cut off after its first few bytes, and the write fails.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit full{.rlim_cur = 16, .rlim_max = _usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

int LevelIn(const fs::path& file) {
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    return std::get<int>(ParsePreferences(text).value().at("saved_level_num"));
}

} // namespace

TEST_F(FaultTest, ATruncatedSaveFallsBackOnThePreviousOne) {
    LaunchToMenu();
    WinLevel();
    // The fallback is the write before the last, and when writes fall depends on the real clock: so write the win
    // whole, then once more.
    PreferencesStore::Current().RequestSave();
    RunSeconds(0.1f);
    PreferencesStore::Current().WaitForDisk();
    Preferences::SetInt("fault_test_after_the_win", 1);
    application.reset();
    fs::resize_file(dataFolder / "preferences.json", fs::file_size(dataFolder / "preferences.json") / 2);
    Quit();

    LaunchToMenu();
    EXPECT_EQ(Preferences::GetInt("saved_level_num"), VETERAN_LEVEL + 1);
    EXPECT_GT(Preferences::GetFloat("Currency_Soft"), 1234);
    EXPECT_TRUE(fs::exists(dataFolder / "preferences.json.damaged"));
}

TEST_F(FaultTest, TruncatedFilesOfTheServicesCostNoProgress) {
    LaunchToMenu();
    ASSERT_TRUE(platform::OrderBook::Load().Place("no_ads", platform::EOrderState::Confirmed));
    application.reset();
    for (const fs::directory_entry& file : fs::directory_iterator(dataFolder)) {
        if (file.path().stem() != "preferences") fs::resize_file(file, file.file_size() / 2);
    }
    Quit();

    LaunchToMenu();
    EXPECT_EQ(Preferences::GetInt("saved_level_num"), VETERAN_LEVEL);
    EXPECT_EQ(Preferences::GetInt("adsBought"), 1);
}

TEST_F(FaultTest, AFullDiskSparesTheOldSaveTakesNoPaymentAndIsCaughtUpWith) {
    {
        const FullDisk fullDisk;
        LaunchToMenu();
        WinLevel();
        Resolve<services::IAPManager>().InitializePurchase("soft_pack", "test");
        RunSeconds(6);
        GoToMenu();
        PreferencesStore::Current().WaitForDisk();
    }
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("The game cannot save")));
    EXPECT_EQ(LevelIn(dataFolder / "preferences.json"), VETERAN_LEVEL);
    EXPECT_TRUE(platform::OrderBook::Load().Orders().empty());

    RunSeconds(1);
    PreferencesStore::Current().WaitForDisk();
    EXPECT_EQ(LevelIn(dataFolder / "preferences.json"), VETERAN_LEVEL + 1);
}
