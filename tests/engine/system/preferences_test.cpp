/*
 * Tests how preferences survive quitting, crashes, damage and folders that refuse access. A
 * PreferencesStore is open on a temporary folder while the global functions set and read values;
 * Save gives a ticket, the end of the frame hands the values over for writing, and the ticket
 * tells when they are on disk. Tests then change the files by hand or hold the disk at one step,
 * launch again by making a new store, and compare values, files and what was written to stderr.
 * The names in the folder matter throughout: the current save, the previous one as fallback, and
 * the incoming one that a launch may still have to put in place.
 */
#include "engine/system/preferences.h"
#include "engine/system/notice.h"
#include "engine/system/preferences_store.h"
#include "support/engine_test.h"
#include "support/held_disk.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace Preferences;

fs::path MakeFolder() {
    std::string pattern = fs::temp_directory_path() / "holdout-preferences-XXXXXX";
    // mkdtemp fills in the X characters within the string itself, so the pattern has to be
    // writable.
    return mkdtemp(pattern.data());
}

std::string TextOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Parses the file directly, without the recovery that a launch performs. A missing or unreadable
// file gives no values.
PreferenceValues SavedIn(const fs::path& file) { return ParsePreferences(TextOf(file)).value_or(PreferenceValues()); }

/// While it lives, the process's files are a player's who is not the superuser, to whom permission bits apply: `nobody`
/// when the test runs as root, which no permission stops, and the test's own user otherwise.
class AsPlayer {
public:
    static constexpr uid_t NOBODY = 65534;

    // Changes only the effective ids, so that the destructor can return to root. The group goes
    // first, because after the user has changed the process may no longer change its group.
    AsPlayer() : _isRoot(geteuid() == 0) {
        if (_isRoot && (setegid(NOBODY) != 0 || seteuid(NOBODY) != 0)) throw std::runtime_error("cannot become nobody");
    }
    ~AsPlayer() {
        // The reverse order of the constructor: the user must be root again before the group can
        // be set. Going on as nobody would falsify the tests that follow, and a destructor cannot
        // report by throwing, so the process ends.
        if (_isRoot && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

    /// Makes the folder and all in it the player's, with the mode given to the folder.
    static void Give(const fs::path& folder, fs::perms mode) {
        // Changing owners needs root, so this is called before an AsPlayer exists. Without root
        // the files belong to the test's user already and only the mode is set.
        if (geteuid() == 0) {
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (lchown(entry.path().c_str(), NOBODY, NOBODY) != 0) throw std::runtime_error("cannot chown");
            // The iteration covers what is in the folder but not the folder itself.
            if (chown(folder.c_str(), NOBODY, NOBODY) != 0) throw std::runtime_error("cannot chown");
        }
        fs::permissions(folder, mode);
    }

private:
    bool _isRoot;
};

/// Sets or clears the flag that lets nobody, the superuser neither, replace, remove or rename a file.
bool SetImmutable(const fs::path& file, bool isImmutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    // The present flags are read first, so that changing one bit keeps the others. Any failure,
    // such as a file system without these flags or a missing privilege, makes the result false and
    // skips the later call.
    bool isSet = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    isSet = isSet && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) close(descriptor);
    return isSet;
}

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override {
        // Closing the store may still write to the folder, so it goes before the folder is
        // removed.
        _store.reset();
        fs::remove_all(_folder);
        // Appending with += names a sibling of the folder, where / would name something inside it.
        fs::remove_all(fs::path(_folder) += ".killed");
        EXPECT_EQ(HeldDisk::UnsyncedSavesPutInPlace(), 0);
    }

    // A regular quit and relaunch: emplace destroys the old store before it makes the new one, so
    // what quitting writes is there to be read and the folder is free again. If the new store
    // throws, none is left.
    void Restart() { _store.emplace(_folder); }

    void Crash() {
        // Abandoning the store first keeps its destruction from saving what was not yet written.
        _store->Abandon();
        Restart();
    }

    void EndFrame(double realSeconds) {
        _store->EndFrame(realSeconds);
        // Makes the outcome certain: when this returns, a ticket is either on disk or its write
        // has failed. Tests that hold the disk call the store's own EndFrame, since waiting here
        // would never end.
        _store->WaitForDisk();
    }

    /// Level 5 and then level 6, each on disk at once.
    void SaveFiveAndSix() {
        for (const int level : {5, 6}) {
            // The level doubles as the time in seconds, so the two saves are a second apart.
            SetInt("level", level);
            const SaveTicket ticket = Save();
            EndFrame(level);
            EXPECT_TRUE(IsOnDisk(ticket)) << level;
        }
    }

    /// With no game running, a folder of its own that holds the save of level 4 and, before it, that of level 3.
    void StartFromTwoSaves() {
        // An open store would hold the folder and could write into it once more, so it is closed
        // before the files are replaced.
        _store.reset();
        fs::remove_all(_folder);
        PreferencesFile file(_folder);
        file.Write({{"level", 3}});
        // The second write turns the save of level 3 into the previous one.
        file.Write({{"level", 4}});
    }

    // Declared before the store, which is opened on it; members are initialized in this order.
    fs::path _folder = MakeFolder();
    std::optional<PreferencesStore> _store{_folder};
};

TEST_F(PreferencesTest, QuittingKeepsEveryKindOfValue) {
    SetString("level", "replaced");
    // A key has one value of one type: the number replaces the string, so GetString below falls
    // back on its default.
    SetInt("level", -7);
    SetFloat("money", std::numeric_limits<float>::max());
    // Not a number is not taken, and the largest float set before it stays.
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
    // Save alone writes nothing; without the end of the frame the crash loses the value.
    Save();
    Crash();
    EXPECT_FALSE(HasKey("money"));

    SetInt("money", 5);
    const SaveTicket ticket = Save();
    // Set after Save but within the same frame, and therefore part of what is written.
    SetInt("gun", 1);
    EXPECT_FALSE(IsOnDisk(ticket));
    EndFrame(0);
    EXPECT_TRUE(IsOnDisk(ticket));
    Crash();
    EXPECT_TRUE(HasKey("money") && HasKey("gun"));
}

TEST_F(PreferencesTest, AStreamOfChangesIsStillWrittenWithinASecond) {
    // Ten frames from 0 to 0.9 seconds, each with a change and none with a Save: a steady stream
    // of changes must not put off the write for ever.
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
    // The key was in both earlier writes, so finding it after the next crash would mean that old
    // contents had leaked into the new one.
    DeleteKey("level");
    SetFloat("money", 2.5f);
    SetString("weapon", "another name that is long enough");
    saveAndCrash(2);
    EXPECT_FALSE(HasKey("level"));
    EXPECT_EQ(GetFloat("money"), 2.5f);
    EXPECT_EQ(GetString("weapon"), "another name that is long enough");
}

/// What a kill while the disk is held leaves, as the next launch reads it; nothing may be said to the player about it.
PreferenceValues ReadAfterKill(const fs::path& folder) {
    // The running store goes on with its own folder while the one returned by Kill is read as a
    // launch would read it. Stderr is captured here, so callers must not be capturing it already,
    // since captures cannot be nested.
    const fs::path killed = HeldDisk::Kill(folder);
    testing::internal::CaptureStderr();
    const PreferenceValues values = PreferencesFile(killed).Read();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    return values;
}

TEST_F(PreferencesTest, AKillAtEitherSlowStepOfASaveKeepsIt) {
    for (const auto step : {HeldDisk::EStep::Sync, HeldDisk::EStep::PutInPlace}) {
        SetFloat("coins", 0);
        Save();
        // Puts 0 on disk before the disk is held, so that reading 450 later can only come from the
        // held save.
        EndFrame(0);
        HeldDisk disk(step);
        SetFloat("coins", 450);
        const SaveTicket ticket = Save();
        // Not the fixture's EndFrame, which would wait for the disk that is being held.
        _store->EndFrame(1);
        ASSERT_TRUE(disk.WaitUntilHeld());
        // The value can be read after a kill although the ticket below still says it is not on
        // disk: the system has the data, but the save is not finished until the disk has it.
        EXPECT_EQ(ReadAfterKill(_folder), (PreferenceValues{{"coins", 450.0f}})) << static_cast<int>(step);
        EXPECT_FALSE(IsOnDisk(ticket));
        disk.Release();
        _store->WaitForDisk();
        EXPECT_TRUE(IsOnDisk(ticket));
    }
}

// By the end of the frame that asked for it, for the frame may show what it saves, and the disk may be slow.
TEST_F(PreferencesTest, ASaveReachesTheKernelWithinItsFrameWhileAnEarlierOneIsStillSyncing) {
    HeldDisk disk(HeldDisk::EStep::Sync);
    SetInt("level", 1);
    Save();
    _store->EndFrame(0);
    EXPECT_EQ(ReadAfterKill(_folder), (PreferenceValues{{"level", 1}}));
    ASSERT_TRUE(disk.WaitUntilHeld());
    SetFloat("coins", 450);
    Save();
    // The first save is still held in its sync, yet this one must be readable as soon as the call
    // returns, with both values in it.
    _store->EndFrame(0.1);
    EXPECT_EQ(ReadAfterKill(_folder), (PreferenceValues{{"coins", 450.0f}, {"level", 1}}));
}

TEST_F(PreferencesTest, TheLaunchTakesTheIncomingSaveWhenItIsWholeAndDropsItWhenCutShort) {
    SetInt("level", 1);
    Restart();
    const std::string newer = PrintPreferences({{"level", 2}});
    // A kill while the text was written, or a power cut before it was synced, leaves it cut short or empty.
    for (const size_t length : {size_t(0), newer.size() / 2, newer.size() - 3, newer.size()}) {
        std::ofstream(_folder / "preferences.incoming.json") << newer.substr(0, length);
        // A partial file is never taken, and is removed at launch like the incoming one.
        std::ofstream(_folder / "preferences.partial.json") << newer.substr(0, 5);
        testing::internal::CaptureStderr();
        Restart();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << length;
        EXPECT_EQ(GetInt("level"), length == newer.size() ? 2 : 1) << length;
        for (const char* name : {"preferences.incoming.json", "preferences.partial.json"})
            EXPECT_FALSE(fs::exists(_folder / name)) << name << " " << length;
    }
    // Put in place, with the one before it kept.
    Crash();
    EXPECT_EQ(GetInt("level"), 2);
    // With the current file gone, the launch falls back on level 1, which proves that it was kept
    // when level 2 was put in place.
    fs::remove(_folder / "preferences.json");
    Restart();
    EXPECT_EQ(GetInt("level"), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForThePreviousOne) {
    // Each restart saves, so level 2 ends up in the current file and level 1 in the previous one.
    for (const int level : {1, 2}) {
        SetInt("level", level);
        Restart();
    }
    // Twenty bytes are too few to hold any value.
    fs::resize_file(_folder / "preferences.json", 20);
    testing::internal::CaptureStderr();
    Restart();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is damaged"), std::string::npos);
    EXPECT_TRUE(fs::exists(_folder / "preferences.json.damaged"));
    EXPECT_EQ(GetInt("level"), 1);
    // The recovered value must last beyond the launch that recovered it.
    Restart();
    EXPECT_EQ(GetInt("level"), 1);
}

TEST_F(PreferencesTest, ARefusedWriteIsReportedAndRetried) {
    // Every write to /dev/full fails for lack of space, so the link makes the save fail without
    // filling a disk.
    fs::create_symlink("/dev/full", _folder / "preferences.partial.json");
    SetInt("level", 3);
    const SaveTicket ticket = Save();
    testing::internal::CaptureStderr();
    EndFrame(0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No space left"), std::string::npos);
    EXPECT_FALSE(IsOnDisk(ticket));

    fs::remove(_folder / "preferences.partial.json");
    // No new Save is called: the later frames retry by themselves, and the old ticket is
    // fulfilled.
    EndFrame(1);
    EndFrame(2);
    EXPECT_TRUE(IsOnDisk(ticket));
}

TEST_F(PreferencesTest, ADamagedSectionCostsOnlyItsOwnValues) {
    // Written by hand in a single line, with one section that is no object. The other two must
    // still be read, and the file is not set aside.
    std::ofstream(_folder / "preferences.json")
        << R"({"ints": {"saved_level_num": 5}, "floats": {"Currency_Soft": 1000.0}, "strings": null})";
    testing::internal::CaptureStderr();
    Restart();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(R"("strings" is damaged)"));
    EXPECT_EQ(GetInt("saved_level_num"), 5);
    EXPECT_EQ(GetFloat("Currency_Soft"), 1000);
    EXPECT_FALSE(fs::exists(_folder / "preferences.json.damaged"));
}

TEST_F(PreferencesTest, DamageCostsOnlyTheValuesItTouchedAndTheSaveBeforeItHasThem) {
    const PreferenceValues older{{"coins", 300.0f},  {"kills", 10},   {"level", 6},
                                 {"guns", "pistol"}, {"note", "old"}, {"zeal", 2}};
    const PreferenceValues newer{{"coins", 450.0f},        {"kills", 12},    {"level", 7},
                                 {"guns", "pistol,rifle"}, {"note", "a\"b"}, {"zeal", 3}};
    const auto flip = [](std::string_view after, int bit) {
        // Flips one bit of the character right after the given text. Bit 0 of the quote that ends
        // a key, for instance, turns 0x22 into 0x23, which is a #.
        return [=](std::string& text) { text[text.find(after) + after.size()] ^= static_cast<char>(1 << bit); };
    };
    // Each case damages the printed text of the newer save and lists the keys whose values cannot
    // be recovered from it; an empty list means that the damage is mended in full.
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
        std::vector<std::string> lost;
    } cases[] = {
        {"a byte that is not text after a backslash",
         [](std::string& text) { text.replace(text.find(R"(a\"b)"), 4, "a\\\xFF\"b"); },
         {"note"}},
        // One bit is mended from the checks of its line, two are not.
        {"a flipped quote", flip("  \"coins", 0), {}},
        {"two flipped bits",
         [](std::string& text) {
             // The key, its quotes, the colon and the space take 9 characters, so this is the 4 of
             // 450. The two flips make it 570, which is still a valid number; only a check on the
             // line can tell that it is wrong.
             const size_t value = text.find("\"coins\": 450") + 9;
             text[value] ^= 1, text[value + 1] ^= 2;
         },
         {"coins"}},
        {"a flipped line end", [](std::string& text) { text[text.find('\n', text.find("\"kills\""))] ^= 1 << 5; }, {}},
        {"a flipped section name", flip("\"i", 2), {}},
        {"a cut in a number",
         [](std::string& text) { text.resize(text.find("12,") + 1); },
         {"kills", "level", "zeal", "guns", "note"}},
        {"a cut in a line",
         [](std::string& text) { text.resize(text.find("\"level\": ") + 4); },
         {"level", "zeal", "guns", "note"}},
        {"a cut after a line", [](std::string& text) { text.resize(text.find("  \"guns\": ")); }, {"guns", "note"}},
    };
    for (const auto& [damage, apply, lost] : cases) {
        for (const bool hasOlder : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", damage, hasOlder ? "with a save before it" : "alone"));
            _store.reset();
            fs::remove_all(_folder);
            {
                // The block ends the life of this object before the damaged text is put in its
                // place.
                PreferencesFile file(_folder);
                if (hasOlder) file.Write(older);
                file.Write(newer);
            }
            std::string text = PrintPreferences(newer);
            apply(text);
            std::ofstream(_folder / "preferences.json", std::ios::binary) << text;

            // Lost keys take the older value if there is one and vanish otherwise; the rest keep
            // the newer value, so one launch may combine both saves.
            PreferenceValues expected = newer;
            for (const std::string& key : lost) {
                if (hasOlder)
                    expected[key] = older.at(key);
                else
                    expected.erase(key);
            }
            testing::internal::CaptureStderr();
            Restart();
            const std::string report = testing::internal::GetCapturedStderr();
            EXPECT_EQ(_store->Values(), expected);
            // Without a save before it, a line whose key does not read can be named only by its number.
            for (const std::string& key : hasOlder ? lost : std::vector<std::string>())
                EXPECT_THAT(report, testing::HasSubstr(fmt::format("the saved value of {:?} is damaged", key)));
            // Also holds where nothing is lost, since damage that could be mended is still
            // reported.
            EXPECT_THAT(report, testing::HasSubstr("is damaged"));

            // Written whole in place of the damaged file, and the save before it is kept.
            _store.reset();
            EXPECT_EQ(SavedIn(_folder / "preferences.json"), expected);
            // The damaged file must not become the previous save: the older one stays there, and
            // where there was none, none appears.
            EXPECT_EQ(fs::exists(_folder / "preferences.previous.json"), hasOlder);
            if (hasOlder) EXPECT_EQ(SavedIn(_folder / "preferences.previous.json"), older);
            Restart();
        }
    }
}

TEST_F(PreferencesTest, AnIncomingFileThatIsTheCurrentOneIsOnlyUnnamed) {
    SetInt("level", 1);
    Restart();
    SetInt("level", 2);
    Restart();
    // As a kill leaves it between the rename into place and the removal of the incoming name.
    fs::create_hard_link(_folder / "preferences.json", _folder / "preferences.incoming.json");
    // Treating the linked file as a new save would make level 2 the previous one as well and lose
    // level 1. Since both names stand for one file, only the extra name goes.
    Restart();
    EXPECT_EQ(GetInt("level"), 2);
    EXPECT_FALSE(fs::exists(_folder / "preferences.incoming.json"));
    EXPECT_EQ(fs::hard_link_count(_folder / "preferences.json"), 1u);
    EXPECT_EQ(SavedIn(_folder / "preferences.previous.json"), (PreferenceValues{{"level", 1}}));
}

// A kill while a save synced slowly can leave a damaged current file beside the good one before it and a whole
// incoming one.
TEST_F(PreferencesTest, TheIncomingSavePutInPlaceKeepsTheGoodSaveBeforeWhenTheCurrentOneIsDamaged) {
    StartFromTwoSaves();
    const std::string good = TextOf(_folder / "preferences.previous.json");
    // Now the current save of level 4 is damaged, the previous one holds level 3 and a whole
    // incoming one is about to bring level 5.
    fs::resize_file(_folder / "preferences.json", 20);
    std::ofstream(_folder / "preferences.incoming.json") << PrintPreferences({{"level", 5}});
    Restart();
    EXPECT_EQ(GetInt("level"), 5);
    // Compared byte by byte: the damaged file must not take the place of the good previous save
    // when the incoming one moves in.
    EXPECT_EQ(TextOf(_folder / "preferences.previous.json"), good);
    // The save before is what a later damage falls back on.
    _store.reset();
    fs::resize_file(_folder / "preferences.json", 0);
    testing::internal::CaptureStderr();
    Restart();
    // Ends the capture; the message itself is of no interest here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetInt("level"), 3);
}

// The disk may damage the current file after the launch read it whole.
TEST_F(PreferencesTest, ACurrentFileDamagedWhileTheGameRunsIsNotKeptAsTheSaveBefore) {
    SetInt("level", 3);
    Restart();
    SetInt("level", 4);
    Restart();
    const std::string good = TextOf(_folder / "preferences.previous.json");
    // Damaged under the running store, which has already read it whole. The next save therefore
    // has to look at the file again before keeping it as the previous one.
    fs::resize_file(_folder / "preferences.json", 20);
    SetInt("level", 5);
    const SaveTicket ticket = Save();
    EndFrame(0);
    ASSERT_TRUE(IsOnDisk(ticket));
    // Level 3 is still there, and the cut file of level 4 did not replace it.
    EXPECT_EQ(TextOf(_folder / "preferences.previous.json"), good);
}

// The intact save of a player whom the folder's permissions, a failing disk or a file that cannot be read for a moment
// keep from it: the game must not start over, nor set it aside as damaged.
TEST_F(PreferencesTest, ASaveThatIsThereButCannotBeReadIsLeftAsItIsAndTheGameDoesNotStartOnIt) {
    // An unreadable incoming file is enough to refuse the start although the current one is whole,
    // since it may hold the newer save. The previous one matters only when the current one is
    // damaged.
    const struct {
        const char* unreadable;
        bool isCurrentDamaged;
    } cases[] = {{"preferences.json", false},
                 {"preferences.incoming.json", false},
                 // Needed only to mend the current one.
                 {"preferences.previous.json", true}};
    for (const auto& [unreadable, isCurrentDamaged] : cases) {
        SCOPED_TRACE(unreadable);
        StartFromTwoSaves();
        if (std::string_view(unreadable) == "preferences.incoming.json")
            std::ofstream(_folder / unreadable) << PrintPreferences({{"level", 5}});
        if (isCurrentDamaged) fs::resize_file(_folder / "preferences.json", 20);
        // Names and contents before the attempt. The lock is left out, as it is no part of the
        // save.
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::directory_iterator(_folder))
            if (entry.path().filename() != "preferences.lock") before[entry.path().filename()] = TextOf(entry.path());
        // Ownership first, while the test may still be root, and then the one file is closed to
        // its new owner.
        AsPlayer::Give(_folder, fs::perms::owner_all);
        fs::permissions(_folder / unreadable, fs::perms::none);
        {
            // Lives only for the attempt, so that the files are read afterwards as the test's own
            // user.
            const AsPlayer player;
            EXPECT_THAT([&] { PreferencesStore store(_folder); },
                        testing::ThrowsMessage<DataFolderUnusable>(
                            testing::AllOf(testing::HasSubstr(unreadable), testing::HasSubstr(std::strerror(EACCES)))));
        }
        std::error_code moved;
        // Made readable again for the comparison. The error code keeps a file that was moved away
        // from throwing here, so that the comparison can report it.
        fs::permissions(_folder / unreadable, fs::perms::owner_read | fs::perms::owner_write, moved);
        std::map<std::string, std::string> after;
        for (const auto& entry : fs::directory_iterator(_folder))
            if (entry.path().filename() != "preferences.lock") after[entry.path().filename()] = TextOf(entry.path());
        EXPECT_EQ(after, before);
    }
}

// Reading the start of the process's own memory fails with an I/O error, as a failing disk's read does.
TEST_F(PreferencesTest, AnInputOutputErrorIsNotTakenForDamage) {
    SetInt("level", 3);
    Restart();
    // Closed first, so that the store cannot replace the link with a save.
    _store.reset();
    fs::remove(_folder / "preferences.json");
    fs::create_symlink("/proc/self/mem", _folder / "preferences.json");
    EXPECT_THAT([&] { PreferencesStore store(_folder); },
                testing::ThrowsMessage<DataFolderUnusable>(testing::HasSubstr(std::strerror(EIO))));
    // The link is still in its place: a read error must neither replace the file nor set it aside.
    EXPECT_EQ(fs::read_symlink(_folder / "preferences.json"), "/proc/self/mem");
    EXPECT_FALSE(fs::exists(_folder / "preferences.json.damaged"));
}

TEST_F(PreferencesTest, ASaveBeforeThatCannotBeReadCostsNothingWhileTheCurrentOneIsWhole) {
    SetInt("level", 3);
    Restart();
    SetInt("level", 4);
    Restart();
    _store.reset();
    AsPlayer::Give(_folder, fs::perms::owner_all);
    fs::permissions(_folder / "preferences.previous.json", fs::perms::none);
    // Ends with the test's body, so the fixture cleans up as the test's own user again.
    const AsPlayer player;
    Restart();
    EXPECT_EQ(GetInt("level"), 4);
}

// Opening such a folder for reading fails, and a lock on the folder itself was then no lock at all.
TEST_F(PreferencesTest, ASecondGameIsRefusedAlsoOnAFolderThatCannotBeListed) {
    SetInt("level", 3);
    Restart();
    _store.reset();
    // Files in it can be opened and made by name, but the folder itself cannot be opened for
    // reading or listed.
    AsPlayer::Give(_folder, fs::perms::owner_write | fs::perms::owner_exec);
    {
        const AsPlayer player;
        Restart();
        EXPECT_EQ(GetInt("level"), 3);
        // Both stores are in one process, so the lock must also hold between two owners within the
        // same process.
        EXPECT_THROW(PreferencesStore second(_folder), DataFolderInUse);
        SetInt("level", 4);
        Restart();
        EXPECT_EQ(GetInt("level"), 4);
        _store.reset();
    }
    // The fixture has to list the folder in order to remove it.
    fs::permissions(_folder, fs::perms::owner_all);
}

TEST_F(PreferencesTest, AFolderThatCanNeitherBeListedNorWrittenIsRefusedWithTheReason) {
    _store.reset();
    // With the lock file there, opening it might succeed; without it, it has to be made, which
    // this folder does not allow.
    fs::remove(_folder / "preferences.lock");
    AsPlayer::Give(_folder, fs::perms::owner_exec);
    {
        const AsPlayer player;
        EXPECT_THAT([&] { PreferencesStore store(_folder); },
                    testing::ThrowsMessage<DataFolderUnusable>(testing::AllOf(
                        testing::HasSubstr("cannot be locked"), testing::HasSubstr(std::strerror(EACCES)))));
    }
    fs::permissions(_folder, fs::perms::owner_all);
}

// Whatever made them so, a save must not fail at every launch for good because of one name.
TEST_F(PreferencesTest, AFolderUnderANameOfTheSaveIsMovedAsideOnceAndTheGameSavesOn) {
    for (const char* name : {"preferences.previous.json", "preferences.json", "preferences.incoming.json",
                             "preferences.partial.json", "preferences.syncing.json"}) {
        SCOPED_TRACE(name);
        StartFromTwoSaves();
        fs::remove(_folder / name);
        // Something inside keeps the folder from being replaced by a plain rename or removed as an
        // empty one, and shows later that its contents were moved and not deleted.
        fs::create_directories(_folder / name / "inside");
        testing::internal::CaptureStderr();
        Restart();
        // When the folder takes the name of the current save, only the previous one with level 3
        // is left; in the other cases level 4 is still there.
        EXPECT_EQ(GetInt("level"), std::string_view(name) == "preferences.json" ? 3 : 4);
        SaveFiveAndSix();
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(fs::exists(fs::path(_folder / name) += ".damaged/inside"));
        const std::string path = (_folder / name).string();
        EXPECT_THAT(report, testing::HasSubstr(path + " is"));
        // The first and the last occurrence are the same, so the message was given once over the
        // launch and two saves.
        EXPECT_EQ(report.find(path + " is"), report.rfind(path + " is")) << report;
        EXPECT_THAT(report, testing::Not(testing::HasSubstr("cannot save")));
        Crash();
        EXPECT_EQ(GetInt("level"), 6);
        // Keeping the previous save works again after the folder was moved.
        EXPECT_EQ(SavedIn(_folder / "preferences.previous.json"), (PreferenceValues{{"level", 5}}));
    }
}

// A save before that cannot be replaced, as one made immutable.
TEST_F(PreferencesTest, ASaveBeforeThatCannotBeReplacedIsDoneWithoutAndToldOnce) {
    SetInt("level", 3);
    Restart();
    SetInt("level", 4);
    Restart();
    // The flag needs a privilege and a file system that supports it, so the test is skipped where
    // it cannot be set.
    if (!SetImmutable(_folder / "preferences.previous.json", true)) GTEST_SKIP() << "no immutable files here";
    testing::internal::CaptureStderr();
    SaveFiveAndSix();
    const std::string report = testing::internal::GetCapturedStderr();
    // Cleared before anything else, as an immutable file would also withstand the removal of the
    // folder at the end.
    SetImmutable(_folder / "preferences.previous.json", false);
    EXPECT_THAT(report, testing::HasSubstr("without"));
    EXPECT_EQ(report.find("without"), report.rfind("without")) << report;
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("cannot save")));
    EXPECT_EQ(SavedIn(_folder / "preferences.json"), (PreferenceValues{{"level", 6}}));
    // Still level 3: neither 4 nor 5 could be kept, but the current save moved on to 6.
    EXPECT_EQ(SavedIn(_folder / "preferences.previous.json"), (PreferenceValues{{"level", 3}}));
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeIsReportedWithItsCause) {
    // The name of the folder is taken by a link to nowhere: making it fails, and then so does every file in it.
    fs::create_directory_symlink(_folder / "nowhere" / "holdout", _folder / "holdout");
    PreferencesFile file(_folder / "holdout");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.Write({{"level", 1}}));
    // The message must give the first cause, that the name exists already, and not the failure
    // that follows when a file is opened in a folder that is not there.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr(std::generic_category().message(EEXIST)),
                               testing::Not(testing::HasSubstr(std::generic_category().message(ENOENT)))));
}

// The fixture's own store is the first game and holds the folder.
TEST_F(PreferencesTest, ASecondGameIsRefused) { EXPECT_THROW(PreferencesStore second(_folder), std::runtime_error); }

class SecondGameTest : public EngineTest {
protected:
    ~SecondGameTest() override {
        // The application must let go of the folder before it is removed.
        application.reset();
        fs::remove_all(_folder);
    }

    fs::path _folder = MakeFolder();
};

// Its window never opens, so only the system's box can tell the player.
TEST_F(SecondGameTest, IsToldInTheSystemsBoxThatTheGameIsRunningAlready) {
    Restart({.dataFolder = _folder});
    EXPECT_THROW(Application second({.dataFolder = _folder}), DataFolderInUse);
    EXPECT_THAT(SystemMessages(), testing::ElementsAre(testing::HasSubstr("already running")));
}

// Its box is the only place where the player can read why the game does not start.
TEST_F(SecondGameTest, IsToldInTheSystemsBoxWhyTheSaveCannotBeRead) {
    Restart({.dataFolder = _folder});
    SetInt("level", 3);
    // Quitting writes the save that is then made unreadable.
    application.reset();
    AsPlayer::Give(_folder, fs::perms::owner_all);
    fs::permissions(_folder / "preferences.json", fs::perms::none);
    const AsPlayer player;
    EXPECT_THROW(Restart({.dataFolder = _folder}), DataFolderUnusable);
    EXPECT_THAT(SystemMessages(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("preferences.json"),
                                                                      testing::HasSubstr(std::strerror(EACCES)))));
}

TEST(PreferencesFile, ASaveCutInsideItsRecordOfKeysWithNothingOlderNamesWhatTheRecordStillLists) {
    const fs::path folder = MakeFolder();
    const PreferenceValues values{{"Currency_Soft", 90.0f},
                                  {"saved_level_num", 4},
                                  {"unpaid_level_reward", 300},
                                  {"Weapons_current_skin", "MP5"}};
    ASSERT_TRUE(PreferencesFile(folder).Write(values));
    const std::string text = TextOf(folder / "preferences.json");
    // The line that begins with this key lists the keys of the save.
    const size_t record = text.find("\"#\"");
    ASSERT_NE(record, std::string::npos);
    // Cuts at every seventh character from the start of that line to its end, so the list is lost
    // in part or as a whole and no value remains.
    for (size_t cut = record; cut < text.find('\n', record); cut += 7) {
        std::ofstream(folder / "preferences.json", std::ios::binary | std::ios::trunc) << text.substr(0, cut);
        testing::internal::CaptureStderr();
        EXPECT_EQ(PreferencesFile(folder).Read(), PreferenceValues()) << cut;
        const std::string told = testing::internal::GetCapturedStderr();
        for (const auto& [key, value] : values) {
            // A key is listed if its name with both quotes lies before the cut. Those keys are
            // reported as dropped, while nothing may be said about one whose name was cut.
            const bool isListed =
                text.substr(record, cut - record).find(fmt::format("\"{}\"", key)) != std::string::npos;
            EXPECT_EQ(told.find(fmt::format("the saved value of \"{}\" is damaged and was dropped", key)) !=
                          std::string::npos,
                      isListed)
                << cut << " " << key << "\n"
                << told;
        }
        // Each cut starts from an empty folder, so that nothing left by the round before can serve
        // as an older save.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    fs::remove_all(folder);
}

TEST(PreferencesFile, KeepsTheValuesThatAreNotDamaged) {
    // Values must fit their section: 1.5 and a string are no integers, 4294967296 is beyond a
    // 32-bit int and 1e99 beyond a float. A float needs a point or an exponent, so 2.0 and 2e0 are
    // kept and a bare 2 is not.
    const auto values = ParsePreferences(
        R"({"ints": {"a": 1, "b": 1.5, "c": 4294967296, "d": "x"}, "floats": {"e": 2.0, "f": 1e99, "h": 2e0, "i": 2}, "strings": {"g": 0}})");
    EXPECT_EQ(values, (PreferenceValues{{"a", 1}, {"e", 2.0f}, {"h", 2.0f}}));
    // Without a single usable section the result is empty altogether, which differs from a save
    // that holds no values.
    for (const char* text :
         {"", "[]", "{}", R"({"ints": 3})", R"({"ints": null, "floats": [], "strings": 0})", R"({"intz": {"a": 1}})"})
        EXPECT_FALSE(ParsePreferences(text)) << text;
}

TEST(PreferencesFile, AByteThatIsNotTextCostsOnlyTheValueItIsIn) {
    const std::string whole =
        "{\"ints\": {\"level\": 5, \"consent\": 1}, \"floats\": {\"coins\": 1000.0}, \"strings\": {\"name\": "
        "\"zo\xC3\xAB\"}}";
    const PreferenceValues kept{{"level", 5}, {"consent", 1}, {"coins", 1000.0f}, {"name", "zo\xC3\xAB"}};
    // The damage replaces the first occurrence of one text by another. Some literals are split
    // because a hexadecimal escape would otherwise take in the letter e that follows. In the name
    // to be reported, a byte that is not text appears as the replacement character U+FFFD, encoded
    // as EF BF BD.
    const struct {
        const char* from;
        const char* to;
        const char* lost;
    } flips[] = {{"level",
                  "le\xF6"
                  "el",
                  "le\xEF\xBF\xBD"
                  "el"},
                 {"coins", "coin\xF3", "coin\xEF\xBF\xBD"},
                 {"consent",
                  "con\x13"
                  "ent",
                  "con\xEF\xBF\xBD"
                  "ent"},
                 {"zo\xC3\xAB", "zo\xC3\xEB", "name"},
                 {"zo\xC3\xAB", "z\xEF\xC3\xAB", "name"},
                 {"zo\xC3\xAB", "zo\xC3", "name"}};
    for (const auto& [from, to, lost] : flips) {
        std::string text = whole;
        text.replace(text.find(from), std::strlen(from), to);
        PreferenceValues left = kept;
        // Damage in a value names its key directly. Damage in a key names the garbled form, so the
        // original is recognized by its quoted name no longer being in the text.
        std::erase_if(left, [&](const auto& entry) {
            return entry.first == lost || text.find(fmt::format("\"{}\"", entry.first)) == std::string::npos;
        });
        testing::internal::CaptureStderr();
        EXPECT_EQ(ParsePreferences(text), left) << to;
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(fmt::format("the saved value of {:?} is damaged", lost)))
            << to;
    }
}

TEST(PreferencesFile, ADamagedSectionIsDroppedAndReportedAndTheOthersKept) {
    struct Section {
        const char* name;
        const char* text;
        const char* key;
    };
    // One value in each section, so losing a section costs exactly one key.
    const Section sections[] = {{"ints", R"({"level": 5})", "level"},
                                {"floats", R"({"money": 1000.0})", "money"},
                                {"strings", R"({"name": "x"})", "name"}};
    const PreferenceValues whole{{"level", 5}, {"money", 1000.0f}, {"name", "x"}};
    // Hand-made saves leave out the sections they do not need; every other shape is damage.
    for (const std::string_view damage : {"missing", "null", "3", R"("x")", "[]", R"([{"level": 5}])", "misspelt"}) {
        for (const Section& damaged : sections) {
            std::vector<std::string> parts;
            for (const Section& section : sections) {
                // Compared by address, so exactly one section is damaged in each text while the
                // other two stay whole.
                if (&section != &damaged)
                    parts.push_back(fmt::format(R"("{}": {})", section.name, section.text));
                else if (damage == "misspelt")
                    parts.push_back(fmt::format(R"("{}s": {})", section.name, section.text));
                else if (damage != "missing")
                    parts.push_back(fmt::format(R"("{}": {})", section.name, damage));
            }
            // The doubled braces print as single ones and put the joined sections into an object.
            const std::string text = fmt::format("{{{}}}", fmt::join(parts, ", "));
            PreferenceValues kept = whole;
            kept.erase(damaged.key);
            testing::internal::CaptureStderr();
            EXPECT_EQ(ParsePreferences(text), kept) << text;
            const std::string report = testing::internal::GetCapturedStderr();
            // A section that is absent is no damage and stays silent, while a misspelt one is
            // reported although its proper name is just as absent.
            if (damage == "missing")
                EXPECT_EQ(report, "") << text;
            else
                EXPECT_THAT(report, testing::HasSubstr("is damaged")) << text;
        }
    }
}

} // namespace
} // namespace engine
