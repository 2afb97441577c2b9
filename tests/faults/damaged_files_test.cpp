#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <optional>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/system/notice.h"
#include "engine/system/preferences.h"
#include "engine/system/preferences_store.h"
#include "engine/ui/inspector.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/text.h"
#include "faults/fault_test.h"
#include "meta/store/ui_store_item.h"
#include "platform/billing/order_book.h"
#include "platform/stand_ins/service_journal.h"
#include "services/purchases/iap_manager.h"
#include "ui/notices/ui_save_fault_notice.h"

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

PreferenceValues SavedIn(const fs::path& file) {
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    return ParsePreferences(text).value();
}

int LevelIn(const fs::path& file) { return std::get<int>(SavedIn(file).at("saved_level_num")); }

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

TEST_F(FaultTest, ANumberThatNoGameCanHoldIsTakenFromTheSaveBefore) {
    LaunchToMenu();
    WinLevel();
    Quit();
    application.reset();
    const PreferenceValues before = SavedIn(dataFolder / "preferences.previous.json");
    PreferenceValues damaged = SavedIn(dataFolder / "preferences.json");
    // Written so by a game, or by a hand, and not by the disk: the text reads whole.
    damaged["Currency_Soft"] = 1e20f;
    damaged["saved_level_num"] = -1;
    std::ofstream(dataFolder / "preferences.json") << PrintPreferences(damaged);

    testing::internal::CaptureStderr();
    Quit();
    const std::string report = testing::internal::GetCapturedStderr();
    LaunchToMenu();
    EXPECT_EQ(Preferences::GetInt("saved_level_num"), std::get<int>(before.at("saved_level_num")));
    EXPECT_EQ(Preferences::GetFloat("Currency_Soft"), std::get<float>(before.at("Currency_Soft")));
    for (const char* key : {"saved_level_num", "Currency_Soft"})
        EXPECT_THAT(report,
                    HasSubstr(fmt::format("the saved value of {:?} is damaged; the one of the save before", key)));
}

/// A coin pack that the store holds as paid, with the game's note of where it was bought; the save is cut before the
/// note or not.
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
    // Cut where the note begins, which takes it and all after it.
    if (isSaveDamaged) {
        std::ifstream saved(dataFolder / "preferences.json");
        const std::string text(std::istreambuf_iterator<char>(saved), {});
        ASSERT_NE(text.find("\"IAP_purchase_in_process\""), std::string::npos);
        fs::resize_file(dataFolder / "preferences.json", text.find("\"IAP_purchase_in_process\""));
    }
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

/// The notice over every screen, or nothing when none is shown.
std::optional<std::string> SaveNotice() {
    const auto notice = Inspector::FindVisible("SaveFault/Message");
    return notice ? std::optional(notice->GetComponent<Text>()->GetText()) : std::nullopt;
}

TEST_F(FaultTest, SavesThatFailAreShownOnTheMenuAndInAFightUntilOneWorks) {
    LaunchToMenu();
    EXPECT_EQ(SaveNotice(), std::nullopt);
    {
        const FullDisk fullDisk;
        Preferences::SetInt("vibrations_on", 1);
        ASSERT_TRUE(PlayUntil([] { return SaveNotice().has_value(); }, 3));
        EXPECT_EQ(SaveNotice(), "Progress cannot be saved: file too large");
        StartRun();
        RunSeconds(1);
        EXPECT_NE(SaveNotice(), std::nullopt);
    }
    EXPECT_TRUE(PlayUntil([] { return !SaveNotice(); }, 3));
    PreferencesStore::Current().WaitForDisk();
    EXPECT_EQ(std::get<int>(SavedIn(dataFolder / "preferences.json").at("vibrations_on")), 1);
}

TEST(SaveFaultNoticeTest, GivesTheReasonInAPlayersWords) {
    const std::pair<std::errc, const char*> reasons[] = {
        {std::errc::read_only_file_system, "the storage is read-only"},
        {std::errc::no_space_on_device, "the disk is full"},
        {std::errc::permission_denied, "the game is not allowed to write its files"},
        {std::errc::io_error, "input/output error"},
    };
    for (const auto& [fault, reason] : reasons)
        EXPECT_EQ(ui::UISaveFaultNotice::Reason(std::make_error_code(fault)), reason);
}

/// Links to everything in `from` but the file at `part` to `end` of a path.
void LinkAllBut(const fs::path& from, const fs::path& to, fs::path::iterator part, fs::path::iterator end) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != *part) {
            fs::create_symlink(entry.path(), to / entry.path().filename());
        } else if (std::next(part) != end) {
            LinkAllBut(entry.path(), to / *part, std::next(part), end);
        }
    }
}

/// A file of the install, cut short or missing.
struct CutFile {
    const char* path;
    /// Of the file's size. An image keeps nothing of its size when cut to a tenth. None: the file is missing.
    std::optional<float> kept;
    /// The level to start at, when not the save's: the game scene loads that level's files before it is ready.
    std::optional<int> level;
};

void PrintTo(const CutFile& file, std::ostream* stream) { *stream << file.path; }

/// Whatever the fault, and whenever it is found: the message on the screen, a line naming the file, and a failure.
class DamagedInstallTest : public FaultTest {
protected:
    void Damage(const CutFile& file) {
        if (!file.kept) {
            const fs::path content = dataFolder / "content";
            const fs::path path = file.path;
            LinkAllBut(Application::DefaultContentFolder(), content, path.begin(), path.end());
            return Restart({.contentFolders = {content}, .dataFolder = dataFolder});
        }
        const std::string whole = Content::Read(file.path);
        Content::Define(file.path, whole.substr(0, static_cast<size_t>(static_cast<float>(whole.size()) * *file.kept)));
    }

    /// Playing on, until the game ends by itself.
    void ExpectTheMessageAndAFailure(const std::string& path) {
        ASSERT_TRUE(PlayUntil([] { return Inspector::FindVisible("Fault"); }, 30));
        EXPECT_THAT(Inspector::FindVisible("Fault")->GetComponent<Text>()->GetText(),
                    AllOf(HasSubstr("damaged"), HasSubstr("reinstall")));
        EXPECT_TRUE(PlayUntil([this] { return application->IsQuitRequested(); }, 30));
        EXPECT_EQ(application->ExitCode(), EXIT_FAILURE);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(path)));
    }
};

class DamagedFileTest : public DamagedInstallTest, public WithParamInterface<CutFile> {};

TEST_P(DamagedFileTest, SaysSoOnTheScreenAndEndsWithAFailure) {
    Damage(GetParam());
    if (GetParam().level) Preferences::SetInt("saved_level_num", *GetParam().level);
    application->Launch();
    ExpectTheMessageAndAFailure(GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedFileTest,
    Values(CutFile{"configs/guns/akm.json", 0.5f}, CutFile{"models/guns/mp5.glb", 0.5f},
           CutFile{"textures/ui/badge_alert.png", 0.001f}, CutFile{"scenes/hospital_3.json", 0.5f, 8},
           // Their headers are whole, so only decoding them would tell.
           CutFile{"textures/ui/button_green.png", 0.5f}, CutFile{"textures/screens/loading.png", 0.5f},
           // What the loading screen itself needs.
           CutFile{"textures/screens/loading.png"}, CutFile{"templates/ui/scene_loading.json", 0.5f}));

TEST_F(DamagedInstallTest, EndsWithAFailureAlsoWhenThePlayerClosesTheGameOnTheMessage) {
    Damage({"configs/guns/akm.json", 0.5f});
    application->Launch();
    ASSERT_TRUE(PlayUntil([] { return Inspector::FindVisible("Fault"); }, 30));
    // As closing the window does.
    application->Quit();
    EXPECT_EQ(application->ExitCode(), EXIT_FAILURE);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("configs/guns/akm.json")));
}

/// From an empty data folder.
class FirstLaunchTest : public DamagedInstallTest {
protected:
    void LaunchWith(const CutFile& file) {
        application.reset();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directory(dataFolder);
        Restart({.dataFolder = dataFolder});
        Damage(file);
        application->Launch();
    }
};

TEST_F(FirstLaunchTest, IsToldBeforeTheConsentFormsAreAnswered) {
    LaunchWith({"configs/guns/akm.json", 0.5f});
    EXPECT_TRUE(RunUntil([] { return Inspector::FindVisible("Fault"); })) << "with nothing tapped";
    ExpectTheMessageAndAFailure("configs/guns/akm.json");
}

TEST_F(FirstLaunchTest, AFormLoadedOnlyWhenItIsDueIsADamagedFileToo) {
    // Made by a plain load, whose caller only logs what it throws.
    LaunchWith({"templates/ui/stand_ins/consent_form.json", 0.5f});
    ASSERT_TRUE(RunUntil([] { return Inspector::FindVisible("Accept"); }));
    Tap("Accept");
    ExpectTheMessageAndAFailure("templates/ui/stand_ins/consent_form.json");
}

TEST_F(DamagedInstallTest, AGunWhoseModelIsFoundDamagedWhenBoughtIsToldAndStaysBought) {
    Damage({"models/guns/revolver.glb", 0.5f});
    Preferences::SetFloat("Currency_Soft", 100000);
    LaunchToMenu();
    Tap("Store");
    RunSeconds(0.6f);
    for (const auto& item : Inspector::FindVisible("Items")->GetComponentsInChildren<meta::UIStoreItem>()) {
        if (item->GetSkinData().Skin->Id() == "REVOLVER") Input::FeedTap(*Inspector::ScreenPointOf(item->GetObject()));
    }
    RunSeconds(0.6f);
    // Bought, the gun becomes the player's at once, and its model is loaded.
    Tap("Unlock");
    ExpectTheMessageAndAFailure("models/guns/revolver.glb");

    // On disk before the game ends, in case the player does not wait for it.
    PreferencesStore::Current().WaitForDisk();
    const PreferenceValues saved = SavedIn(dataFolder / "preferences.json");
    EXPECT_EQ(std::get<int>(saved.at("Weapons_a_skin__REVOLVER")), 1);
    EXPECT_LT(std::get<float>(saved.at("Currency_Soft")), 100000);
}

/// Drawn, in a window of the game's size, as a player would see it.
class UndrawableMessageTest : public DamagedInstallTest {
protected:
    static constexpr float DRAWN_FRAME = 1.0f / 30;
    /// The game chooses how to show the message in the frame after it came up, and a fault that came back would come
    /// back in each frame. The rest of its time on the screen only gives the player the time to read it, and is played
    /// without drawing: a software driver takes seconds for a frame.
    static constexpr int FRAMES_DRAWN_WITH_THE_MESSAGE = 3;

    /// Until the game ends by itself.
    void PlayDrawn() {
        application->Launch();
        int drawnWithTheMessage = 0;
        for (float played = 0; played < 30 && !application->IsQuitRequested(); played += DRAWN_FRAME) {
            if (drawnWithTheMessage == FRAMES_DRAWN_WITH_THE_MESSAGE) {
                application->Frame(DRAWN_FRAME);
                continue;
            }
            application->Frame(DRAWN_FRAME, [] { Graphics::Draw(); });
            if (Inspector::FindVisible("Fault")) ++drawnWithTheMessage;
        }
        ASSERT_TRUE(application->IsQuitRequested());
        EXPECT_EQ(application->ExitCode(), EXIT_FAILURE);
    }

    /// Where the game cannot draw its message, the system shows it, with the same words.
    static void ExpectTheSystemsBox() {
        EXPECT_THAT(SystemMessages(), ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr("reinstall"))));
    }
};

TEST_F(UndrawableMessageTest, IsShownByTheSystemWhenTheInterfacesShaderIsTheDamagedFile) {
    Damage({"shaders/ui.glsl", 0.5f});
    PlayDrawn();
    ExpectTheSystemsBox();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("shaders/ui.glsl")));
}

TEST_F(UndrawableMessageTest, IsShownByTheSystemWhenNoFontCanBeReadAndTheFaultIsToldOnce) {
    const fs::path noFonts = dataFolder / "no_fonts";
    fs::create_directories(noFonts);
    MakeGlobal<FontLibrary>(noFonts.string());
    std::vector<std::string> faults;
    Assets::LoadFailed().Add(this, [&faults](const std::string& fault) { faults.push_back(fault); });
    PlayDrawn();
    ExpectTheSystemsBox();
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(Le(1)), Each(Not(HasSubstr("No font can be read")))))
        << "no text fails again at each frame";
    ASSERT_THAT(faults, Not(IsEmpty()));
    EXPECT_THAT(faults.front(), HasSubstr("Cannot read the font"));
}

TEST_F(UndrawableMessageTest, IsDrawnByTheGameItselfWhenItCan) {
    Damage({"configs/guns/akm.json", 0.5f});
    PlayDrawn();
    EXPECT_TRUE(Inspector::FindVisible("Fault"));
    EXPECT_THAT(SystemMessages(), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("configs/guns/akm.json")));
}
