#include "engine/system/preferences_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

using testing::HasSubstr;

/// The coins and the level of a player who has won four levels.
const PreferenceValues LEVEL_AND_COINS{{"Currency_Soft", 90.0f}, {"saved_level_num", 4}};

/// Reads and mends the text, and gives what the player is told beside the values.
std::pair<std::optional<PreferenceValues>, std::string> Mended(std::string_view text,
                                                               const PreferenceValues* older = nullptr,
                                                               const SavedRanges& ranges = {}) {
    testing::internal::CaptureStderr();
    std::optional<SavedPreferences> save = ReadSave(text, ranges);
    std::optional<PreferenceValues> values;
    if (save) values = MendSave(std::move(*save), older);
    return {values, testing::internal::GetCapturedStderr()};
}

/// Replaces `length` bytes from where `from` is found.
std::function<void(std::string&)> Zeros(std::string_view from, size_t length) {
    return [=](std::string& text) { text.replace(text.find(from), length, length, '\0'); };
}

TEST(SaveTextTest, AFloatIsWrittenWithAPointOrAnExponent) {
    const std::string text = PrintPreferences({{"a", 4.0f}, {"b", 1e20f}, {"c", 0.5f}, {"d", 4}});
    EXPECT_THAT(text, HasSubstr(R"("a": 4.0)"));
    EXPECT_THAT(text, HasSubstr(R"("b": 1.0000000200408773e+20)"));
    EXPECT_THAT(text, HasSubstr(R"("d": 4)"));
}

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
        {"zeros over the break between the sections", Zeros(" },\n \"ints\": {", 14), {"saved_level_num"}},
        {"the coins' and the level's lines swapped",
         [](std::string& text) {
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
        for (const PreferenceValues* before : {static_cast<const PreferenceValues*>(nullptr), &older}) {
            SCOPED_TRACE(fmt::format("{}, {}", damage, before ? "with a save before it" : "alone"));
            std::string text = whole;
            apply(text);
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
                if (before || text.find(key) != std::string::npos)
                    EXPECT_THAT(report, HasSubstr(fmt::format("the saved value of {:?} is damaged", key)));
            }
        }
    }
}

TEST(SaveTextTest, ANumberOutsideWhatTheGameCanHoldIsDamageThatTheSaveBeforeMends) {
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
        EXPECT_EQ(values, (PreferenceValues{{key, older.at(key)}}));
        EXPECT_THAT(report,
                    HasSubstr(fmt::format("the saved value of {:?} is damaged; the one of the save before", key)));
        std::tie(values, report) = Mended(text, nullptr, ranges);
        EXPECT_EQ(values, PreferenceValues());
        EXPECT_THAT(report, HasSubstr(fmt::format("the saved value of {:?} is damaged and was dropped", key)));
    }
    // What the game can hold stays, also at its ends.
    const PreferenceValues held{{"Currency_Soft", 16777216.0f}, {"saved_level_num", 0}, {"other", -1}};
    EXPECT_EQ(Mended(PrintPreferences(held), &older, ranges), std::pair(std::optional(held), std::string()));
}

TEST(SaveTextTest, WhatLiesBeyondTheLargestSaveInDepthOrSizeIsDamage) {
    const std::string whole = PrintPreferences(LEVEL_AND_COINS);
    // Ten million arrays, each in the one before it.
    const std::string deep = fmt::format("{}{}", std::string(10'000'000, '['), std::string(10'000'000, ']'));
    const std::string nested = std::string(whole).insert(whole.find("\"saved"), fmt::format("\"deep\": {},\n  ", deep));
    auto [values, report] = Mended(nested);
    EXPECT_EQ(values, LEVEL_AND_COINS);
    EXPECT_THAT(report, HasSubstr(R"(the saved value of "deep" is damaged)"));

    // As long, in a text that the game could have written.
    const PreferenceValues large{{"Currency_Soft", 90.0f}, {"a", deep}, {"saved_level_num", 4}};
    const PreferenceValues older{{"a", "short"}, {"saved_level_num", 3}};
    std::tie(values, report) = Mended(PrintPreferences(large), &older);
    EXPECT_EQ(values, (PreferenceValues{{"Currency_Soft", 90.0f}, {"a", "short"}, {"saved_level_num", 4}}));
    EXPECT_THAT(report, HasSubstr(R"(the saved value of "a" is damaged)"));
}

} // namespace
} // namespace engine
