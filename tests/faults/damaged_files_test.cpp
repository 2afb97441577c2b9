#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <optional>

#include "engine/system/preferences.h"
#include "engine/system/preferences_store.h"
#include "engine/ui/inspector.h"
#include "engine/ui/text/text.h"
#include "faults/fault_test.h"
#include "foundation/loading/loading_screen_launcher.h"
#include "platform/billing/order_book.h"
#include "platform/stand_ins/service_journal.h"
#include "services/purchases/iap_manager.h"

namespace fs = std::filesystem;
using namespace testing;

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

/// A coin pack that the store holds as paid, with the game's note of where it was bought; the save is cut or not.
class PaidPackTest : public FaultTest, public WithParamInterface<bool> {};

TEST_P(PaidPackTest, IsGrantedOnceAfterTheRestartWithWhereItWasBoughtIfTheSaveKnowsIt) {
    const bool isSaveDamaged = GetParam();
    LaunchToMenu();
    WinLevel();
    PreferencesStore::Current().RequestSave();
    RunSeconds(0.1f);
    PreferencesStore::Current().WaitForDisk();
    const float coins = Preferences::GetFloat("Currency_Soft");
    Preferences::SetString("IAP_purchase_in_process", R"([{"_productId":"soft_pack","_placement":"shop"}])");
    ASSERT_TRUE(platform::OrderBook::Load().Place("soft_pack", platform::EOrderState::Paid));
    application.reset();
    if (isSaveDamaged)
        fs::resize_file(dataFolder / "preferences.json", fs::file_size(dataFolder / "preferences.json") / 2);
    Quit();

    std::vector<std::string> earned;
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        platform::ServiceJournal::Recorded().Add(this, [&](const Json& line) {
            if (line.Find("name")->AsString() == "currency_earn") earned.push_back(line.Find("parameters")->Dump());
        });
        LaunchToMenu();
        RunSeconds(1);
        EXPECT_EQ(Preferences::GetFloat("Currency_Soft"), coins + 3000);
        EXPECT_EQ(Preferences::GetString("IAP_purchase_in_process"), "[]");
        EXPECT_TRUE(platform::OrderBook::Load().Orders().empty());
        Quit();
    }
    const char* placement = isSaveDamaged ? R"("placement":"")" : R"("placement":"shop")";
    EXPECT_THAT(earned, AllOf(Not(IsEmpty()), Each(AllOf(HasSubstr(R"("reason":"soft_pack")"), HasSubstr(placement)))));
}

INSTANTIATE_TEST_SUITE_P(, PaidPackTest, Bool(),
                         [](const auto& info) { return info.param ? "WhenTheSaveIsDamaged" : "WhenTheSaveIsWhole"; });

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
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The game cannot save")));
    EXPECT_EQ(LevelIn(dataFolder / "preferences.json"), VETERAN_LEVEL);
    EXPECT_TRUE(platform::OrderBook::Load().Orders().empty());

    RunSeconds(1);
    PreferencesStore::Current().WaitForDisk();
    EXPECT_EQ(LevelIn(dataFolder / "preferences.json"), VETERAN_LEVEL + 1);
}

/// A file of the install that the game scene needs, cut short.
struct CutFile {
    const char* path;
    /// Of the file's size. An image keeps nothing of its size when cut to a tenth.
    float kept;
    /// The level to start at, when not the save's: the game scene loads that level's files before it is ready.
    std::optional<int> level;
};

void PrintTo(const CutFile& file, std::ostream* stream) { *stream << file.path; }

class DamagedInstallTest : public FaultTest, public WithParamInterface<CutFile> {};

TEST_P(DamagedInstallTest, SaysSoOnTheScreenAndEndsWithAFailure) {
    const std::string path = GetParam().path;
    const std::string whole = Content::Read(path);
    Content::Define(path, whole.substr(0, static_cast<size_t>(static_cast<float>(whole.size()) * GetParam().kept)));
    if (GetParam().level) Preferences::SetInt("saved_level_num", *GetParam().level);
    application->Launch();
    EXPECT_TRUE(PlayUntil([this] { return application->IsQuitRequested(); }, 30));
    EXPECT_EQ(application->ExitCode(), EXIT_FAILURE);
    const GameObject* fault = Inspector::FindVisible("Fault");
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->GetComponent<Text>()->GetText(), foundation::LoadingScreenLauncher::DAMAGED_FILES);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(path)));
}

INSTANTIATE_TEST_SUITE_P(, DamagedInstallTest,
                         Values(CutFile{"configs/guns/akm.json", 0.5f}, CutFile{"models/guns/mp5.glb", 0.5f},
                                CutFile{"textures/ui/badge_alert.png", 0.001f},
                                CutFile{"scenes/hospital_3.json", 0.5f, 8}));
