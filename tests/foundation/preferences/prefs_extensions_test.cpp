/*
 * Pins down how arrays, vectors, dates and long integers are written to string and integer
 * preferences, and how they are read back. Exact stored text is compared because existing saves
 * must remain readable. Other cases feed in damaged text and check both the fallback value and the
 * logged errors.
 */
#include "foundation/preferences/prefs_extensions.h"

#include "engine/system/preferences.h"
#include "foundation/preferences/base64.h"
#include "support/engine_test.h"

using namespace foundation;
using namespace foundation::PrefsExtensions;
using namespace std::string_literals;
using testing::ElementsAre;

using PrefsExtensionsTest = EngineTest;

TEST_F(PrefsExtensionsTest, StoresTheFormatsThatAreOnPlayersDevices) {
    SetStringArray("none", {});
    SetStringArray("strings", {"ab", "c"});
    SetBoolArray("bools", {true, false, true});
    SetIntArray("ints", {1, -1});
    SetQuaternion("rotation", Math::Identity);
    SetDateTime("date", DateTime(2024, 1, 1, 0, 0, 0, EDateKind::Utc));
    SetLong("long", -2);

    EXPECT_EQ(Preferences::GetString("none"), "Aw==|");
    // The lengths go in front of the bar in Base64, while the joined characters follow it as plain
    // text.
    EXPECT_EQ(Preferences::GetString("strings"), "AwIB|abc");
    EXPECT_EQ(Preferences::GetString("bools"), "AgMAAAAF");
    EXPECT_EQ(Preferences::GetString("ints"), "AQEAAAD/////");
    EXPECT_THAT(GetFloatArray("rotation"), ElementsAre(0, 0, 0, 1));
    EXPECT_EQ(Preferences::GetString("date"), "5250082658427387904");
    // A long is split into two 32-bit halves under derived keys. For -2 the low half reads as -2
    // and the high half is all ones, so -1; nothing is stored under the plain key.
    EXPECT_EQ(Preferences::GetInt("long_lowBits"), -2);
    EXPECT_EQ(Preferences::GetInt("long_highBits"), -1);
    EXPECT_FALSE(Preferences::HasKey("long"));
}

TEST_F(PrefsExtensionsTest, ValuesComeBackAsTheyWereStored) {
    const std::vector<std::string> strings{"a|b", "", "зомби", "\U0001F9DF!", std::string(255, 'x')};
    // Nine values need a ninth bit, so the packed bits run over into a second byte.
    const std::vector<bool> bools{true, false, false, true, true, false, true, true, true};
    SetStringArray("strings", strings);
    SetBoolArray("bools", bools);
    SetVector3Array("vectors", {{1, 2, 3}, {4, 5, 6}});
    // The low half has its top bit set and is negative as an int. Joining the halves with sign
    // extension would wipe out the 1 in the high half.
    SetLong("long", 0x1'8000'0000);

    EXPECT_EQ(GetStringArray("strings"), strings);
    // After the type byte 3 comes one length byte per string, counted in UTF-16 units: the five
    // Cyrillic letters give 5, and the emoji, a surrogate pair, gives 3 together with its "!". The
    // bar inside "a|b" is harmless because lengths, not separators, divide the text.
    EXPECT_THAT(Preferences::GetString("strings"), testing::StartsWith(Base64::Encode("\3\3\0\5\3\xFF"s)));
    EXPECT_EQ(GetBoolArray("bools"), bools);
    EXPECT_THAT(GetVector3Array("vectors"), ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6)));
    EXPECT_EQ(GetLong("long"), 0x1'8000'0000);
    EXPECT_THAT(GetIntArray("absent", 7, 2), ElementsAre(7, 7));

    // A length of 256 does not fit in one byte, so the call fails with one error and the earlier
    // value stays.
    EXPECT_FALSE(SetStringArray("strings", {std::string(256, 'x')}));
    EXPECT_EQ(GetStringArray("strings"), strings);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PrefsExtensionsTest, DamagedTextIsLoggedAndReadAsEmpty) {
    for (const char* text : {"", "not base64!", "????|abc", "    |abc", "AwkB|abc", "A===|", "Aw=|"}) {
        SCOPED_TRACE(text);
        Preferences::SetString("key", text);
        EXPECT_TRUE(GetIntArray("key").empty());
        EXPECT_TRUE(GetBoolArray("key").empty());
        EXPECT_TRUE(GetStringArray("key").empty());
        EXPECT_EQ(GetDateTime("key", DateTime::UtcNow()), DateTime());
        // Four readers ran but three errors are expected: the date reader returns an empty
        // DateTime silently, and not the default it was given.
        EXPECT_THAT(TakeErrors(), ElementsAre("[PrefsExtensions] Corrupt preference file for key",
                                              "Corrupt preference file for key", "Corrupt preference file for key"));
    }
    SetFloatArray("key", {1, 2, 3});
    // Three floats are too few for a colour. The result is Clear and not the passed Red, and no
    // error is logged for it.
    EXPECT_EQ(GetColor("key", Color::Red), Color::Clear);
    EXPECT_TRUE(GetIntArray("key").empty());
    EXPECT_THAT(TakeErrors(), ElementsAre("[PrefsExtensions] key is not a Int32 array"));
}

TEST_F(PrefsExtensionsTest, BooleanCountIsPaddedOnlyWithinReason) {
    // The count is a little-endian int after the type byte: octal 12 is 10. One byte holds eight
    // bits, so the last two values are filled in as false.
    Preferences::SetString("key", Base64::Encode("\2\12\0\0\0\xFF"s));
    EXPECT_THAT(GetBoolArray("key"), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0, 0));
    // With one byte of bits, counts of -1 and 2147483647 must be rejected before anything is sized
    // by them.
    for (const std::string& bytes : {"\2\xFF\xFF\xFF\xFF\1"s, "\2\xFF\xFF\xFF\x7F\1"s}) {
        Preferences::SetString("key", Base64::Encode(bytes));
        EXPECT_TRUE(GetBoolArray("key").empty());
        EXPECT_THAT(TakeErrors(), ElementsAre("Corrupt preference file for key"));
    }
}

TEST_F(PrefsExtensionsTest, NamesTheTypeOfAStringArray) {
    std::vector<std::string> lines;
    const Object listener;
    // The line is only a view, so its text is copied into the list.
    Log::Listen(&listener, [&](ELogLevel, std::string_view line) { lines.emplace_back(line); });
    SetStringArray("key", {"a"});
    ShowArrayType("key");
    ShowArrayType("absent");
    EXPECT_THAT(lines, ElementsAre("key is a String array"));
}
