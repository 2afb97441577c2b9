#include "engine/system/preferences.h"
#include "engine/system/preferences_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace Preferences;

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override {
        _store.reset();
        fs::remove_all(_folder);
    }

    void Restart() { _store.emplace(_folder); }

    void Crash() {
        _store->Abandon();
        Restart();
    }

    void EndFrame(double realSeconds) {
        _store->EndFrame(realSeconds);
        _store->WaitForDisk();
    }

    static fs::path MakeFolder() {
        std::string pattern = fs::temp_directory_path() / "holdout-preferences-XXXXXX";
        return mkdtemp(pattern.data());
    }

    fs::path _folder = MakeFolder();
    std::optional<PreferencesStore> _store{_folder};
};

TEST_F(PreferencesTest, QuittingKeepsEveryKindOfValue) {
    SetString("level", "replaced");
    SetInt("level", -7);
    SetFloat("money", std::numeric_limits<float>::max());
    SetFloat("money", std::nanf(""));
    SetString("name", "\"é\"\n");
    SetInt("gone", 1);
    DeleteKey("gone");
    Restart();
    EXPECT_EQ(GetInt("level"), -7);
    EXPECT_EQ(GetString("level", "default"), "default");
    EXPECT_EQ(GetFloat("money"), std::numeric_limits<float>::max());
    EXPECT_EQ(GetString("name"), "\"é\"\n");
    EXPECT_FALSE(HasKey("gone"));
}

TEST_F(PreferencesTest, ASaveTakesItsWholeFrameOrNothing) {
    SetInt("money", 5);
    Save();
    Crash();
    EXPECT_FALSE(HasKey("money"));

    SetInt("money", 5);
    const SaveTicket ticket = Save();
    SetInt("gun", 1);
    EXPECT_FALSE(IsOnDisk(ticket));
    EndFrame(0);
    EXPECT_TRUE(IsOnDisk(ticket));
    Crash();
    EXPECT_TRUE(HasKey("money") && HasKey("gun"));
}

TEST_F(PreferencesTest, AStreamOfChangesIsStillWrittenWithinASecond) {
    for (int frame = 0; frame < 10; ++frame) {
        SetInt("frame", frame);
        EndFrame(frame * 0.1);
    }
    Crash();
    EXPECT_TRUE(HasKey("frame"));
}

TEST_F(PreferencesTest, EachWriteHoldsTheValuesOfItsOwnFrame) {
    // Later writes reuse the storage of earlier ones, also when keys come and go.
    const auto saveAndCrash = [&](double realSeconds) {
        Save();
        EndFrame(realSeconds);
        Crash();
    };
    SetInt("level", 1);
    SetString("weapon", "a name too long to be kept inline");
    saveAndCrash(0);
    SetInt("level", 2);
    SetString("weapon", "short");
    saveAndCrash(1);
    EXPECT_EQ(GetInt("level"), 2);
    EXPECT_EQ(GetString("weapon"), "short");
    DeleteKey("level");
    SetFloat("money", 2.5f);
    SetString("weapon", "another name that is long enough");
    saveAndCrash(2);
    EXPECT_FALSE(HasKey("level"));
    EXPECT_EQ(GetFloat("money"), 2.5f);
    EXPECT_EQ(GetString("weapon"), "another name that is long enough");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForThePreviousOne) {
    for (const int level : {1, 2}) {
        SetInt("level", level);
        Restart();
    }
    fs::resize_file(_folder / "preferences.json", 20);
    testing::internal::CaptureStderr();
    Restart();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is damaged"), std::string::npos);
    EXPECT_TRUE(fs::exists(_folder / "preferences.json.damaged"));
    EXPECT_EQ(GetInt("level"), 1);
    Restart();
    EXPECT_EQ(GetInt("level"), 1);
}

TEST_F(PreferencesTest, ARefusedWriteIsReportedAndRetried) {
    fs::create_symlink("/dev/full", _folder / "preferences.incoming.json");
    SetInt("level", 3);
    const SaveTicket ticket = Save();
    testing::internal::CaptureStderr();
    EndFrame(0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No space left"), std::string::npos);
    EXPECT_FALSE(IsOnDisk(ticket));

    fs::remove(_folder / "preferences.incoming.json");
    EndFrame(1);
    EndFrame(2);
    EXPECT_TRUE(IsOnDisk(ticket));
}

TEST_F(PreferencesTest, ASecondGameIsRefused) { EXPECT_THROW(PreferencesStore second(_folder), std::runtime_error); }

TEST(PreferencesFile, KeepsTheValuesThatAreNotDamaged) {
    const auto values = ParsePreferences(
        R"({"ints": {"a": 1, "b": 1.5, "c": 4294967296, "d": "x"}, "floats": {"e": 2, "f": 1e99}, "strings": {"g": 0}})");
    EXPECT_EQ(values, (PreferenceValues{{"a", 1}, {"e", 2.0f}}));
    for (const char* text : {"", "[]", "{}", R"({"ints": 3})"}) EXPECT_FALSE(ParsePreferences(text)) << text;
}

} // namespace
} // namespace engine
