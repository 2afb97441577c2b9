/*
 * Checks how a level number is turned into a level config, a location and a loop, for a campaign
 * of locations and for a flat list of levels. The tests define small JSON configs as content, load
 * them as assets and ask for numbers inside and past the authored range. A level's name carries
 * its prefix and index, so an expected name such as b9 tells which list and which place a number
 * landed on.
 */
#include "engine/core/format.h"
#include "engine/system/preferences.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_configs.h"
#include "game/levels/levels_system_saver_loader.h"
#include "game/locations/locations_levels_system.h"
#include "support/engine_test.h"

using namespace game;

namespace {

class LevelNumberingTest : public EngineTest {
protected:
    /// A list of level configs named <prefix>0, <prefix>1 and so on.
    static std::string DefineLevels(const std::string& prefix, int count) {
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index) {
            // The file is defined with its ending, while the list below refers to it without one.
            Content::Define(fmt::format("test/{}{}.json", prefix, index), "{}");
            names.push_back(fmt::format("\"test/{}{}\"", prefix, index));
        }
        return "[" + Join(names, ",") + "]";
    }

    static std::string LocationOf(const std::string& prefix, int count) {
        return R"({"extends": "configs/locations/old_town", "_levels": )" + DefineLevels(prefix, count) + "}";
    }

    template <class Config>
    Config& Load(const std::string& json) {
        // Every call gets a path of its own, since the first test holds a campaign with repeats
        // and one without at the same time.
        const std::string path = fmt::format("test/config{}.json", ++_configCount);
        Content::Define(path, json);
        return Assets::Load<Config>(path);
    }

    LocationsConfigs& Campaign(const std::string& main, const std::string& repeat = "") {
        return Load<LocationsConfigs>(R"({"_locations": [)" + main + R"(], "_repeatLocations": [)" + repeat + "]}");
    }

    LevelsSystemSaverLoader saver;

private:
    int _configCount = 0;
};

TEST_F(LevelNumberingTest, RepeatedLocationsKeepTheirNumbers) {
    const std::string main = LocationOf("a", 5) + "," + LocationOf("b", 10);
    const LocationsConfigs& campaign = Campaign(main, LocationOf("c", 8) + "," + LocationOf("d", 7));
    // The main locations hold 5 + 10 = 15 levels, the repeated ones 8 + 7 = 15. So 14 is place 14
    // - 5 = 9 of b, 29 is place 29 - 15 - 8 = 6 of d, and 30 starts the repeats again at c0. For
    // 1,500,000,023, (n - 15) % 15 is 8, the first level of d. The loop stays 2 however often the
    // repeats come round.
    const std::tuple<int, std::string, int, int> cases[] = {{0, "a0", 0, 1},  {14, "b9", 1, 1},
                                                            {15, "c0", 2, 2}, {29, "d6", 3, 2},
                                                            {30, "c0", 2, 2}, {1'500'000'023, "d0", 3, 2}};
    for (const auto& [number, name, location, loop] : cases) {
        EXPECT_EQ(campaign.GetLevelConfig(number).Name(), name) << number;
        EXPECT_EQ(campaign.GetLocationNumber(number).locationNumber, location) << number;
        EXPECT_EQ(campaign.GetLoopNumber(number), loop) << number;
    }
    EXPECT_EQ(campaign.GetLevelsCount(), 15);

    const LocationsConfigs& withoutRepeats = Campaign(main);
    // With no repeats the main list starts over: 20 % 15 = 5 is b0. The location number counts on
    // instead: 0 and 1 in the first pass, then 2 for a and 3 for b.
    EXPECT_EQ(withoutRepeats.GetLevelConfig(20).Name(), "b0");
    EXPECT_EQ(withoutRepeats.GetLocationNumber(20).locationNumber, 3);
}

TEST_F(LevelNumberingTest, LocationsThatCannotBePlayedAreRejectedAtLoad) {
    // An empty location is refused among the repeats too, and already by the load, before a number
    // is asked for.
    EXPECT_THROW(Campaign(LocationOf("a", 2), LocationOf("b", 0)), ContentError);
    EXPECT_THROW(Campaign(R"({"extends": "configs/locations/old_town", "_backgroundsConfig": {"_backgrounds": []}})"),
                 ContentError);
    EXPECT_THROW(Campaign(R"({"extends": "configs/locations/old_town", "_patternsConfig": {}})"), ContentError);
}

TEST_F(LevelNumberingTest, TheNumberIsSavedAndNeverNegative) {
    Preferences::SetInt("saved_level_num", -7);
    LocationsLevelsSystem levels(saver, Campaign(LocationOf("a", 2)));
    std::vector<int> announced;
    // Subscribed before Initialize, which announces a number as well: the saved -7 comes out as 0,
    // the decrement stays at 0 and the increment gives 1.
    levels.LevelNumberChanged.Add(this, [&](int number) { announced.push_back(number); });

    levels.Initialize();
    levels.DecrementLevelNumber();
    levels.IncrementLevelNumber();

    EXPECT_THAT(announced, testing::ElementsAre(0, 0, 1));
    EXPECT_EQ(Preferences::GetInt("saved_level_num"), 1);
    // The number is now 1, the last of two levels, so the next one wraps round to a0.
    EXPECT_EQ(levels.GetNextLevel().Name(), "a0");
}

TEST_F(LevelNumberingTest, AFlatListRepeatsByItsRule) {
    // Past the 20 levels, Last goes round the final ten: 10 + (n - 20) % 10 gives f10 for 20 and
    // 30 and f19 for 29. Restart goes round the whole list: 47 % 20 = 7.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"Last", 19, "f19"}, {"Last", 20, "f10"}, {"Last", 29, "f19"}, {"Last", 30, "f10"}, {"Restart", 47, "f7"}};
    const std::string list = DefineLevels("f", 20);
    for (const auto& [rule, number, name] : cases) {
        const LevelsSystem levels(
            saver, Load<LevelsConfigs>(R"({"_levelRepeating": ")" + rule + R"(", "_levels": )" + list + "}"));
        EXPECT_EQ(levels.GetLevelConfig(number).Name(), name) << rule << number;
    }
}

} // namespace
