/*
 * Builds the level records and writes their values into event parameters. Level names, level types
 * and gun names are lower-cased on construction, so the getters return the same text that is sent.
 * The game type and the result are kept as given. The parameter names differ from record to
 * record, so several can go into one event.
 */
#include "analytics/levels/level_event_data.h"

#include "engine/core/format.h"
#include "player/weapons/weapon_id.h"

namespace analytics {

LevelCommonAnalyticsEventData::LevelCommonAnalyticsEventData(std::string gameType, int levelNumber,
                                                             std::string_view levelName, int levelTry)
    : _gameType(std::move(gameType)), _levelNumber(levelNumber), _levelName(ToLower(levelName)), _levelTry(levelTry) {}

void LevelCommonAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("game_type", _gameType);
    data.Set("level_number", _levelNumber);
    data.Set("level_name", _levelName);
    data.Set("level_try", _levelTry);
}

// The difference precedes the loop here, while the fields are declared the other way round; the
// initializers match them by name, so callers must keep to the parameter order.
LevelAnalyticsEventData::LevelAnalyticsEventData(int levelCount, int levelDiff, int levelLoop, int levelRandom,
                                                 std::string_view levelType)
    : _levelCount(levelCount),
      _levelLoop(levelLoop),
      _levelDiff(levelDiff),
      _levelRandom(levelRandom),
      _levelType(ToLower(levelType)) {}

void LevelAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("level_count", _levelCount);
    data.Set("level_diff", _levelDiff);
    data.Set("level_loop", _levelLoop);
    data.Set("level_random", _levelRandom);
    data.Set("level_type", _levelType);
}

LevelWeaponAnalyticsEventData::LevelWeaponAnalyticsEventData(player::EWeaponId weaponId, int weaponUpgradeLevel)
    : _weaponName(ToLower(EnumName(weaponId))), _weaponUpgradeLevel(weaponUpgradeLevel) {}

void LevelWeaponAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("weapon_name", _weaponName);
    data.Set("weapon_upgrade_level", _weaponUpgradeLevel);
}

LevelResultAnalyticsEventData::LevelResultAnalyticsEventData(std::string result, int duration, int progress,
                                                             int continues, std::vector<Spend> spends)
    : _result(std::move(result)),
      _duration(duration),
      _progress(progress),
      _continue(continues),
      _spends(std::move(spends)) {}

// The spends are held by the record but not written into the event.
void LevelResultAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("time", _duration);
    data.Set("result", _result);
    data.Set("progress", _progress);
    data.Set("continue", _continue);
}

void LevelRewardsAnalyticsEventData::GetData(EventParameters& data) const {
    // A reward with the id "Gold" and the amount 50 becomes reward_gold = 50. Ids that differ only
    // in case would share a name, and an empty list adds nothing.
    for (const Reward& reward : _rewards) data.Set("reward_" + ToLower(reward.Id()), reward.Amount());
}

} // namespace analytics
