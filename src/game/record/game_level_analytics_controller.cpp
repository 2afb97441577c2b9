/*
 * Copies the last-level record into separate event data objects, saves them, and then asks
 * GameplayAnalytics to report. The reporting functions load the event data back from the saver, so
 * saving has to come first. A start writes the level and weapon data; a finish adds only the
 * result and relies on what the start left behind. The level number is raised by one on its way
 * out.
 */
#include "game/record/game_level_analytics_controller.h"

#include "engine/core/format.h"
#include "foundation/currency/currencies_controller.h"
#include "game/levels/levels_system.h"
#include "game/record/gameplay_analytics.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "services/analytics/analytics_events_data_saver.h"

namespace game {
namespace {

namespace Saver = services::AnalyticsEventsDataSaver;

constexpr const char* SOFT_CURRENCY = "Soft";

/// A stored record may hold a value that this version has no name for.
template <class Enum>
std::string LowerCaseName(Enum value) {
    // An unnamed value is written as its number, so a stored 42 without a name becomes "42".
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : ToLower(name);
}

template <class EventData>
void Save(const EventData& eventData) {
    // The key comes from the event type, so the callers need not name one.
    Saver::TrySaveEventData(EventData::PREFS_KEY, eventData, false);
}

} // namespace

GameLevelAnalyticsController::GameLevelAnalyticsController(GamePrefsController& prefs, ILevelsSystem& levelsSystem,
                                                           player::GunsUpgradesController& gunsUpgrades,
                                                           foundation::CurrenciesController& currencies)
    : _gamePrefsController(prefs),
      _levelsSystem(levelsSystem),
      _gunsUpgradesController(gunsUpgrades),
      _currenciesController(currencies) {}

void GameLevelAnalyticsController::TrackLevelStart() {
    // One copy of the record serves the whole start, so the level and weapon data describe the
    // same run.
    const Record record = _gamePrefsController.LastLevel();
    // The record counts levels from one lower than the reports do: a stored 4 is tracked as level
    // 5, as in SaveLevelData.
    TrackCurrentLevel(record.LevelNumber + 1);
    SaveLevelData(record);
    SaveLevelWeaponData(record);
    Saver::SaveData();
    GameplayAnalytics::TrackLevelStartEvent();
}

void GameLevelAnalyticsController::SendLevelFinish(float rewardSoft) {
    SaveLevelProgressData(_gamePrefsController.LastLevel());
    Saver::SaveData();
    // The reward is passed straight to the event and is not part of the saved data.
    GameplayAnalytics::TrackLevelFinishEvent({{SOFT_CURRENCY, rewardSoft}});
}

void GameLevelAnalyticsController::TrackCurrentLevel(int levelNumber) {
    // Without a balance the current level is not tracked either, since both go out in one call.
    if (const auto balance = _currenciesController.GetCurrentBalance())
        GameplayAnalytics::TrackCurrentLevel(levelNumber, *balance);
}

void GameLevelAnalyticsController::SaveLevelData(const Record& record) {
    Save(analytics::LevelCommonAnalyticsEventData(record.GameType, record.LevelNumber + 1, record.LevelName,
                                                  record.LevelTry));
    Save(analytics::LevelAnalyticsEventData(record.AbsoluteTryNum, 0, _levelsSystem.LoopNumber(), 0,
                                            LowerCaseName(record.LevelType)));
}

void GameLevelAnalyticsController::SaveLevelWeaponData(const Record& record) {
    // The upgrade level is looked up now, for the gun named in the record, because the record
    // keeps only the gun's id.
    const int upgradeLevel = _gunsUpgradesController.GetUpgradeController(record.GunId).CurrentUpgradeIndex();
    Save(analytics::LevelWeaponAnalyticsEventData(record.GunId, upgradeLevel));
}

void GameLevelAnalyticsController::SaveLevelProgressData(const Record& record) {
    Save(analytics::LevelResultAnalyticsEventData(LowerCaseName(record.State), record.Duration, record.Progress, 0));
}

} // namespace game
