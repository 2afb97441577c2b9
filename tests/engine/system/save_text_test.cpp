/*
 * Damages the printed text of a save in many ways and checks which values come back and what the
 * player is told. A test typically prints values with PrintPreferences, changes the string, and
 * hands it to Mended, which reads it with ReadSave and repairs it with MendSave, alone or beside
 * the values of an older save. The outcome is compared with the values that were printed, where a
 * lost key has the older save's value or is absent. What is written to stderr is checked as well,
 * since a loss has to be named and a full repair has to stay silent.
 */
#include "engine/system/preferences_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The coins and the level of a player who has won four levels.
const PreferenceValues LEVEL_AND_COINS{{"Currency_Soft", 90.0f}, {"saved_level_num", 4}};

/// The save of a player who has won four levels, with the 300 coins of the fourth still owed, and the save before it.
const PreferenceValues FOUR_WINS{{"Currency_Soft", 90.0f},
                                 {"saved_level_num", 4},
                                 {"unpaid_level_reward", 300},
                                 {"Weapons_a_skin__MP5", 1},
                                 {"Weapons_a_skin__M1911", 1},
                                 {"WEAPON_UPGRADE_INDEX_MP5", 2},
                                 {"WEAPON_UPGRADE_INDEX_M1911", 1},
                                 {"WEAPON_UPGRADE_INDEX_MP4", 0},
                                 {"tutorial_WEAPON_UNLOCK_finished", 1},
                                 {"vibrations_on", 1},
                                 {"Weapons_current_skin", "MP5"},
                                 {"last_level_data", R"({"GameType":"main","LevelNumber":3,"State":2})"}};
// Two things set this save apart from FOUR_WINS. Its level is 3, so a level taken from here can be
// told from the newer 4, and it owes no reward, so it cannot supply unpaid_level_reward when that
// is lost. FOUR_WINS has to stay defined above it, because constants of one file are initialised
// in the order of their definitions.
const PreferenceValues THREE_WINS = [] {
    PreferenceValues values = FOUR_WINS;
    values["saved_level_num"] = 3;
    values.erase("unpaid_level_reward");
    return values;
}();

/// Reads and mends the text, and gives what the player is told beside the values.
std::pair<std::optional<PreferenceValues>, std::string> Mended(std::string_view text,
                                                               const PreferenceValues* older = nullptr,
                                                               const SavedRanges& ranges = {}) {
    // The capture starts before ReadSave, so that messages from reading count as well as those
    // from mending. GoogleTest allows one capture of stderr at a time, so a caller must not have
    // its own open.
    testing::internal::CaptureStderr();
    std::optional<SavedPreferences> save = ReadSave(text, ranges);
    std::optional<PreferenceValues> values;
    // When nothing reads, the result is nullopt and `older` is not consulted. That is distinct
    // from a save that reads but keeps no value, which gives an empty PreferenceValues.
    if (save) values = MendSave(std::move(*save), older);
    return {values, testing::internal::GetCapturedStderr()};
}

/// Replaces `length` bytes from where `from` is found.
std::function<void(std::string&)> Zeros(std::string_view from, size_t length) {
    // The size of the text stays the same, as with a sector that was never written. The lambda
    // copies the string_view but not its characters, so `from` must outlive it, as a literal does.
    // If `from` does not occur, replace throws std::out_of_range.
    return [=](std::string& text) { text.replace(text.find(from), length, length, '\0'); };
}

// The point or exponent is what keeps a whole float apart from an int: 4.0f is printed as 4.0. The
// float nearest to 1e20 is 100000002004087734272, hence the digits expected for "b", which are
// those of the float widened to a double.
TEST(SaveTextTest, AFloatIsWrittenWithAPointOrAnExponent) {
    const std::string text = PrintPreferences({{"a", 4.0f}, {"b", 1e20f}, {"c", 0.5f}, {"d", 4}});
    EXPECT_THAT(text, HasSubstr(R"("a": 4.0)"));
    EXPECT_THAT(text, HasSubstr(R"("b": 1.0000000200408773e+20)"));
    EXPECT_THAT(text, HasSubstr(R"("d": 4)"));
}

// Sections tell floats from ints, so damage around their borders could turn one kind into the
// other. Each damage is tried alone and with an older save, and a value either keeps its type and
// number or counts as lost.
TEST(SaveTextTest, AnIntLineIsNeverReadAsAFloat) {
    const std::string whole = PrintPreferences(LEVEL_AND_COINS);
    const PreferenceValues older{{"Currency_Soft", 80.0f}, {"saved_level_num", 3}};
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
        /// Lost, and taken from the save before it when it has them.
        std::vector<std::string> lost;
    } cases[] = {
        // All that comes before the level's line: a torn first sector.
        {"zeros up to the level's line",
         [](std::string& text) { text.replace(0, text.find("\n  \"saved"), text.find("\n  \"saved"), '\0'); },
         {"Currency_Soft"}},
        // The closing line of the floats and the header of the ints.
        {"zeros over the break between the sections", Zeros(" },\n \"ints\": {", 14), {}},
        {"the coins' and the level's lines swapped",
         [](std::string& text) {
             // After the first replace the level's text stands twice, so rfind is needed to reach
             // the original one further down. The int literal then stands among the floats and the
             // float literal among the ints, and both values are lost.
             const std::string coins = R"("Currency_Soft": 90.0)", level = R"("saved_level_num": 4)";
             text.replace(text.find(coins), coins.size(), level);
             text.replace(text.rfind(level), level.size(), coins);
         },
         {"Currency_Soft", "saved_level_num"}},
        {"an integer literal among the floats, in a text that reads whole",
         [](std::string& text) { text = R"({"floats": {"Currency_Soft": 90.0, "saved_level_num": 4}})"; },
         {"saved_level_num"}},
    };
    for (const auto& [damage, apply, lost] : cases) {
        // The cast gives both elements of the braced list the same pointer type; a bare nullptr
        // beside &older would not compile.
        for (const PreferenceValues* before : {static_cast<const PreferenceValues*>(nullptr), &older}) {
            SCOPED_TRACE(fmt::format("{}, {}", damage, before ? "with a save before it" : "alone"));
            std::string text = whole;
            apply(text);
            // Starts from the undamaged values and changes the lost keys only. With zeros up to
            // the level's line, the coins become 80 with the older save and vanish without it,
            // while the level stays 4 in both runs.
            PreferenceValues expected = LEVEL_AND_COINS;
            for (const std::string& key : lost) {
                if (before)
                    expected[key] = older.at(key);
                else
                    expected.erase(key);
            }
            const auto [values, report] = Mended(text, before);
            EXPECT_EQ(values, expected);
            EXPECT_EQ(report.empty(), lost.empty());
            // A line that is all zeros can be named only by what the save before it held there.
            for (const std::string& key : lost) {
                // {:?} prints the key in quotes, so the message has to name exactly this key and
                // not a longer one that contains it.
                if (before || text.find(key) != std::string::npos)
                    EXPECT_THAT(report, HasSubstr(fmt::format("the saved value of {:?} is damaged", key)));
            }
        }
    }
}

// One flipped bit, wherever it falls, must be repaired from the text itself: all values come back
// and nothing is reported. This covers the braces, the section names and the records of the keys
// as well as the values.
TEST(SaveTextTest, EveryFlippedBitIsSeenAndMendedAndNoValueComesOutWrong) {
    const std::string whole = PrintPreferences(FOUR_WINS);
    for (size_t index = 0; index < whole.size(); ++index) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string text = whole;
            text[index] = static_cast<char>(text[index] ^ (1 << bit));
            const std::optional<SavedPreferences> save = ReadSave(text);
            ASSERT_TRUE(save) << index << " " << bit;
            // Seen, so that the file is set aside and written whole again; a space may stay one.
            if (whole[index] != ' ') EXPECT_FALSE(save->isWhole) << index << " " << bit;
            // THREE_WINS would betray a value borrowed from the older save: the level would come
            // out as 3 instead of 4. The run without it shows that no older save is needed.
            for (const PreferenceValues* before : {static_cast<const PreferenceValues*>(nullptr), &THREE_WINS}) {
                testing::internal::CaptureStderr();
                // The save is passed as a copy, because the same one is mended again in the second
                // run.
                EXPECT_EQ(MendSave(*save, before), FOUR_WINS) << index << " " << bit;
                EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << index << " " << bit;
            }
        }
    }
}

// Damage larger than one bit may cost a value, but only the values whose lines are gone. Lines
// that were merely moved or doubled cost nothing.
TEST(SaveTextTest, ALineLostSwappedOrDoubledCostsOnlyWhatNoCopyHoldsAndNamesIt) {
    const std::string whole = PrintPreferences(FOUR_WINS);
    // Gives the start of the key's line and its length with the line break, so that erasing or
    // inserting that range keeps the other lines intact. The search includes the quotes and the
    // colon, so a mention of the key without a value after it is not taken for its line.
    const auto lineOf = [](const std::string& text, std::string_view key) {
        const size_t begin = text.rfind('\n', text.find(fmt::format("\"{}\": ", key))) + 1;
        return std::pair(begin, text.find('\n', begin) + 1 - begin);
    };
    // Returns a damage that cuts out the line of `key` and puts it directly before the line of
    // `other`. The inner lambda copies what it uses, since it runs after this call has ended.
    const auto moved = [&](std::string_view key, std::string_view other) {
        return [=](std::string& text) {
            const auto [begin, length] = lineOf(text, key);
            const std::string line = text.substr(begin, length);
            text.erase(begin, length);
            // The line of `other` is looked up after the erase, which may have shifted it.
            text.insert(lineOf(text, other).first, line);
        };
    };
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
        std::vector<std::string> lost;
    } cases[] = {
        {"lines swapped", moved("saved_level_num", "Currency_Soft"), {}},
        {"a line moved to another section", moved("Weapons_current_skin", "vibrations_on"), {}},
        // The last of its section, whose copy reads as a value written twice.
        {"a line written twice",
         [&](std::string& text) {
             const auto [begin, length] = lineOf(text, "vibrations_on");
             text.insert(begin, text.substr(begin, length));
         },
         {}},
        {"the level's line deleted",
         [&](std::string& text) {
             // Both lookups are finished before erase changes the text, so the start and the
             // length belong to the same state of it.
             text.erase(lineOf(text, "saved_level_num").first, lineOf(text, "saved_level_num").second);
         },
         {"saved_level_num"}},
        {"the owed coins' line deleted",
         [&](std::string& text) {
             text.erase(lineOf(text, "unpaid_level_reward").first, lineOf(text, "unpaid_level_reward").second);
         },
         {"unpaid_level_reward"}},
        {"zeros over four lines",
         [&](std::string& text) {
             const size_t begin = lineOf(text, "WEAPON_UPGRADE_INDEX_M1911").first;
             // The four lines are neighbours because the keys are written in sorted order, with
             // "WEAPON" before "Weapons" as capitals sort first. The line breaks between them are
             // zeroed too, leaving one long run, and the - 1 spares the break before the line of
             // Weapons_a_skin__MP5.
             const size_t length = lineOf(text, "Weapons_a_skin__MP5").first - 1 - begin;
             text.replace(begin, length, length, '\0');
         },
         {"WEAPON_UPGRADE_INDEX_M1911", "WEAPON_UPGRADE_INDEX_MP4", "WEAPON_UPGRADE_INDEX_MP5",
          "Weapons_a_skin__M1911"}},
        {"a cut before the level's line",
         [&](std::string& text) { text.resize(lineOf(text, "saved_level_num").first); },
         {"saved_level_num", "tutorial_WEAPON_UNLOCK_finished", "unpaid_level_reward", "vibrations_on",
          "Weapons_current_skin", "last_level_data"}},
        // Then the keys are known from the check of their order, which each line carries.
        {"both records and the level's value damaged",
         [&](std::string& text) {
             // Both positions are found before the loop changes anything, and they stay valid
             // because three bytes replace three. Under another name, neither record can be used
             // to look up the keys.
             for (const size_t record : {text.find("\"#\": ["), text.rfind("\"#\": [")})
                 text.replace(record, 3, "\"x\"");
             // The quoted key is 17 characters long, and with the colon and the space the digit
             // stands at offset 19. The result, 44, is still a well-formed int, so its form alone
             // does not give the damage away.
             const size_t value = text.find("\"saved_level_num\": 4") + 19;
             text.replace(value, 1, "44");
         },
         {"saved_level_num"}},
        {"both records damaged",
         [&](std::string& text) {
             for (const size_t record : {text.find("\"#\": ["), text.rfind("\"#\": [")})
                 text.replace(record, 3, "\"x\"");
         },
         {}},
        // Cut inside the record of the values, before any value.
        {"a cut inside the first line", [](std::string& text) { text.resize(8); }, {}},
    };
    for (const auto& [damage, apply, lost] : cases) {
        for (const PreferenceValues* before : {static_cast<const PreferenceValues*>(nullptr), &THREE_WINS}) {
            SCOPED_TRACE(fmt::format("{}, {}", damage, before ? "with a save before it" : "alone"));
            std::string text = whole;
            apply(text);
            auto [values, report] = Mended(text, before);
            // `damage` is a const char*, so it is wrapped in a string_view to compare the
            // characters and not the addresses.
            if (std::string_view(damage) == "a cut inside the first line") {
                // Nothing reads, and the save before it is taken whole.
                EXPECT_EQ(values, std::nullopt);
                EXPECT_EQ(report, "");
                continue;
            }
            PreferenceValues expected = FOUR_WINS;
            for (const std::string& key : lost) {
                // An older save helps only with the keys it has. For the deleted level line the 3
                // of THREE_WINS is taken, but unpaid_level_reward is not in it, so that key is
                // dropped and reported so in both runs.
                const bool isHeld = before && before->contains(key);
                if (isHeld)
                    expected[key] = before->at(key);
                else
                    expected.erase(key);
                // Each loss is named by its key, from the record of the keys at the start and the end of the save.
                EXPECT_THAT(report, HasSubstr(fmt::format(
                                        "the saved value of {:?} is damaged{}", key,
                                        isHeld ? "; the one of the save before it was taken" : " and was dropped")));
            }
            EXPECT_EQ(values, expected);
            if (lost.empty()) EXPECT_EQ(report, "");
            EXPECT_THAT(report, Not(HasSubstr("\"floats\""))) << "a section named as a value";
        }
    }
}

// Here the older save has a key that the newer one dropped on purpose. If it came back while
// another line was being mended, the 300 coins would be owed again on top of the 390 that already
// include them.
TEST(SaveTextTest, AKeyThatTheNewestSaveLeftOutDoesNotComeBackFromAnOlderOne) {
    // The launch after the fourth win paid the coins owed, and the save before it still owes them.
    PreferenceValues paid = FOUR_WINS;
    paid["Currency_Soft"] = 390.0f;
    paid.erase("unpaid_level_reward");
    const std::string whole = PrintPreferences(paid);
    // Both saves hold 1 for this flag, so the result is the same whether the line is repaired or
    // its value is taken from FOUR_WINS. For the flips, '1' is 0x31 and 'q' is 0x71, which differ
    // in one bit.
    const std::string flag = R"("tutorial_WEAPON_UNLOCK_finished": 1)";
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
    } cases[] = {
        {"one flipped bit", [&](std::string& text) { text[text.find(flag) + flag.size() - 1] = 'q'; }},
        {"two", [&](std::string& text) { text.replace(text.find(flag) + flag.size() - 1, 3, "q,\""); }},
        {"the line zeroed",
         [&](std::string& text) {
             const size_t begin = text.find(flag);
             // The zeros run from the key up to the line break, which stays, so the lines around
             // it are still separate.
             text.replace(begin, text.find('\n', begin) - begin, text.find('\n', begin) - begin, '\0');
         }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        std::string text = whole;
        apply(text);
        EXPECT_EQ(Mended(text, &FOUR_WINS).first, paid);
    }
}

TEST(SaveTextTest, ANumberOutsideWhatTheGameCanHoldIsDamageThatTheSaveBeforeMends) {
    // "Currency_" covers both Currency_Soft and Currency_Gold, as the cases below show, so a range
    // can apply to several keys that begin alike.
    const SavedRanges ranges{{"Currency_", 0, 16777216}, {"saved_level_num", 0, 1'000'000}};
    const PreferenceValues older{{"Currency_Soft", 80.0f}, {"Currency_Gold", 2.0f}, {"saved_level_num", 3}};
    const struct {
        const char* line;
        const char* key;
    } cases[] = {
        {R"("Currency_Soft": 1e20)", "Currency_Soft"},
        {R"("Currency_Gold": -1.0)", "Currency_Gold"},
        {R"("saved_level_num": -1)", "saved_level_num"},
        {R"("saved_level_num": 1000001)", "saved_level_num"},
    };
    for (const auto& [line, key] : cases) {
        SCOPED_TRACE(line);
        const std::string_view section = std::string_view(line).find('.') != std::string_view::npos ? "floats" : "ints";
        const std::string text = fmt::format(R"({{"{}": {{{}}}}})", section, line);
        auto [values, report] = Mended(text, &older, ranges);
        // The text holds one value, and only that key is filled in from `older`. The other two
        // keys of `older` must not appear, since the newer save never mentioned them.
        EXPECT_EQ(values, (PreferenceValues{{key, older.at(key)}}));
        EXPECT_THAT(report,
                    HasSubstr(fmt::format("the saved value of {:?} is damaged; the one of the save before", key)));
        std::tie(values, report) = Mended(text, nullptr, ranges);
        // The text did read, so this is an empty set of values and not nullopt.
        EXPECT_EQ(values, PreferenceValues());
        EXPECT_THAT(report, HasSubstr(fmt::format("the saved value of {:?} is damaged and was dropped", key)));
    }
    // What the game can hold stays, also at its ends.
    const PreferenceValues held{{"Currency_Soft", 16777216.0f}, {"saved_level_num", 0}, {"other", -1}};
    EXPECT_EQ(Mended(PrintPreferences(held), &older, ranges), std::pair(std::optional(held), std::string()));
}

// A value nested or sized beyond the limit must be lost alone, with the values around it still
// read. A reader that called itself for each bracket would run out of stack on ten million of
// them.
TEST(SaveTextTest, WhatLiesBeyondTheLargestSaveInDepthOrSizeIsDamage) {
    const std::string whole = PrintPreferences(LEVEL_AND_COINS);
    // Ten million arrays, each in the one before it.
    const std::string deep = fmt::format("{}{}", std::string(10'000'000, '['), std::string(10'000'000, ']'));
    // In place of a value, and beside the values of a save written before the lines were checked.
    std::string checked = whole;
    // Only the number is replaced, so the rest of the line and the level's line below it stay as
    // they were printed.
    checked.replace(checked.find("90.0"), 4, deep);
    auto [values, report] = Mended(checked);
    EXPECT_EQ(values, (PreferenceValues{{"saved_level_num", 4}}));
    EXPECT_THAT(report, HasSubstr(R"(the saved value of "Currency_Soft" is damaged)"));
    const std::string old = fmt::format(
        "{{\n \"floats\": {{\n  \"Currency_Soft\": 90.0\n }},\n \"ints\": {{\n  \"deep\": {},\n  \"saved_level_num\": "
        "4\n }}\n}}\n",
        deep);
    // No older save is given and LEVEL_AND_COINS has no "deep", so dropping that key leaves
    // exactly the expected values.
    std::tie(values, report) = Mended(old);
    EXPECT_EQ(values, LEVEL_AND_COINS);
    EXPECT_THAT(report, HasSubstr(R"(the saved value of "deep" is damaged)"));

    // As long, in a text that the game could have written.
    const PreferenceValues large{{"Currency_Soft", 90.0f}, {"a", deep}, {"saved_level_num", 4}};
    const PreferenceValues older{{"a", "short"}, {"saved_level_num", 3}};
    // The brackets are now inside a string, so nothing is nested and the 20 million characters are
    // the only excess. "a" falls back to "short", while the level stays at the newer 4 and does
    // not take the older 3.
    std::tie(values, report) = Mended(PrintPreferences(large), &older);
    EXPECT_EQ(values, (PreferenceValues{{"Currency_Soft", 90.0f}, {"a", "short"}, {"saved_level_num", 4}}));
    EXPECT_THAT(report, HasSubstr(R"(the saved value of "a" is damaged)"));
}

} // namespace
} // namespace engine
