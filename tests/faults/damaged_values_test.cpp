#include <climits>
#include <regex>

#include "engine/system/preferences.h"
#include "engine/system/preferences_store.h"
#include "faults/fault_test.h"
#include "game/levels/levels_system.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/stand_ins/stand_in_settings.h"

namespace {

constexpr int HIGHEST_LEVEL = 1'000'000;

struct Damage {
    const char* name;
    std::function<PreferenceValue(const PreferenceValue&)> apply;
};

void PrintTo(const Damage& damage, std::ostream* stream) { *stream << damage.name; }

/// Each value keeps its kind. Numbers inside texts, such as the fields of a stored record, are replaced too.
Damage Numbers(const char* name, int whole, float real) {
    return {name, [=](const PreferenceValue& value) -> PreferenceValue {
                if (std::holds_alternative<int>(value)) return whole;
                if (std::holds_alternative<float>(value)) return real;
                return std::regex_replace(std::get<std::string>(value), std::regex("[0-9]+"), std::to_string(whole));
            }};
}

Damage Always(const char* name, PreferenceValue damaged) {
    return {name, [=](const PreferenceValue&) { return damaged; }};
}

const Damage DAMAGES[] = {
    Always("Garbage", "\x01{[\"%s{0}{}<b>\xC3\xA9|=" + std::string(5000, '9')),
    Always("EmptyText", ""),
    Always("OtherRecord", R"([{"_productId": 7, "_intElements": {}}, null])"),
    Always("WholeNumber", 77),
    Always("Fraction", 0.5f),
    Numbers("Largest", INT_MAX, Math::MaxFloat),
    Numbers("Smallest", INT_MIN, -Math::MaxFloat),
    Numbers("MinusOne", -1, 1e-40f),
};

/// What the game rewrites by itself on its way to the menu.
bool IsBookkeeping(std::string_view key) {
    return key.starts_with("rc_") || key.starts_with("analytics_") || key.starts_with("rateus/request") ||
           key == "last_level_data" || key == "privacy/has_consent" || key.find("attempts_to_request") != key.npos;
}

class DamagedKeysTest : public FaultTest, public ::testing::WithParamInterface<Damage> {};

} // namespace

TEST_P(DamagedKeysTest, TheGameIsPlayableAndKeepsTheOtherKeys) {
    LaunchToMenu();
    WinLevel();
    // A run that was left makes the next launch read the stored records.
    StartRun();
    Quit();
    const PreferenceValues sound = Stored();

    // Every other key, and then the rest.
    for (const bool startsWithFirst : {true, false}) {
        PreferenceValues intact;
        Preferences::DeleteAll();
        for (bool isDamaged = startsWithFirst; const auto& [key, value] : sound) {
            PreferencesStore::Current().Set(key, isDamaged ? GetParam().apply(value) : value);
            if (!isDamaged && !IsBookkeeping(key)) intact[key] = value;
            isDamaged = !isDamaged;
        }
        Quit();
        LaunchToMenu();
        // A gun that is no longer owned cannot stay in hand.
        if (!intact.contains("Weapons_a_skin__MP5")) intact.erase("Weapons_current_skin");
        for (const auto& [key, value] : intact) EXPECT_TRUE(Stored().contains(key) && Stored().at(key) == value) << key;

        const int level = Resolve<game::ILevelsSystem>().LevelNumber();
        WinLevel();
        EXPECT_EQ(Resolve<game::ILevelsSystem>().LevelNumber(), std::min(level + 1, HIGHEST_LEVEL));
        Quit();
        TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedKeysTest, ::testing::ValuesIn(DAMAGES), ::testing::PrintToStringParamName());

TEST_F(FaultTest, GarbageRemoteValuesLeaveTheGamePlayable) {
    LaunchToMenu();
    const auto declared = platform::IRemoteConfigService::Instance().AllValues();
    int level = VETERAN_LEVEL;
    for (const char* garbage : {"", "\xFF{0}%s{}", "NaN", "1e39", "2147483647", "-2147483648", "-1", "0"}) {
        SCOPED_TRACE(garbage);
        Quit();
        // The switches stay on, or the other values would not be looked at.
        for (const auto& [key, value] : declared) {
            platform::StandInSettings::Get().remoteConfig.values[key] = key.ends_with("is_enabled") ? "true" : garbage;
        }
        LaunchToMenu();
        WinLevel();
        EXPECT_EQ(Preferences::GetInt("saved_level_num"), ++level);
        EXPECT_THAT(TakeErrors(), ::testing::Each(::testing::HasSubstr("unknown product")));
    }
}
