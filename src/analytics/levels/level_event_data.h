/*
 * Declares the records that describe a level in analytics: which level, its kind, the gun, the
 * outcome and the rewards. They write their values through GetData. All but the rewards can also
 * be saved and read back, for which they have a key of their own, a default constructor and a
 * field list for the engine. The common level record and the gun record are read back in this way
 * to accompany other events.
 */
#pragma once

#include "services/analytics/analytics_event_data.h"

namespace player {
// An opaque declaration gives the enum its int base type, which is enough to pass it by value
// without including the weapons header.
enum class EWeaponId;
}

namespace analytics {

using services::BaseAnalyticsEventData;
using services::EventParameters;
using services::ISerializedAnalyticsEventData;

/// Which level is being played, and for which time.
class LevelCommonAnalyticsEventData final : public BaseAnalyticsEventData, public ISerializedAnalyticsEventData {
public:
    // Tells this record from the other saved ones, whose keys differ; a new record needs a key not
    // yet used.
    static constexpr std::string_view PREFS_KEY = "level_common";

    // Starts with empty texts and zeros, for a record whose fields are then filled from saved
    // data.
    LevelCommonAnalyticsEventData() = default;
    LevelCommonAnalyticsEventData(std::string gameType, int levelNumber, std::string_view levelName, int levelTry);

    const std::string& GameType() const { return _gameType; }
    int LevelNumber() const { return _levelNumber; }
    const std::string& LevelName() const { return _levelName; }
    int LevelTry() const { return _levelTry; }
    void GetData(EventParameters& data) const override;

private:
    std::string _gameType;
    int _levelNumber = 0;
    std::string _levelName;
    int _levelTry = 0;

    // Names the fields that are stored. One added to the class but not here would be missing after
    // reading the record back.
    ENGINE_RECORD(LevelCommonAnalyticsEventData, (_gameType, _levelNumber, _levelName, _levelTry))
};

/// What kind of level it is.
class LevelAnalyticsEventData final : public BaseAnalyticsEventData, public ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "level";

    LevelAnalyticsEventData() = default;
    // Four neighbouring ints, so a wrong order compiles, and the parameters do not follow the
    // order of the fields.
    LevelAnalyticsEventData(int levelCount, int levelDiff, int levelLoop, int levelRandom, std::string_view levelType);

    int LevelCount() const { return _levelCount; }
    int LevelLoop() const { return _levelLoop; }
    int LevelDiff() const { return _levelDiff; }
    int LevelRandom() const { return _levelRandom; }
    const std::string& LevelType() const { return _levelType; }
    void GetData(EventParameters& data) const override;

private:
    int _levelCount = 0;
    int _levelLoop = 0;
    int _levelDiff = 0;
    int _levelRandom = 0;
    std::string _levelType;

    ENGINE_RECORD(LevelAnalyticsEventData, (_levelCount, _levelLoop, _levelDiff, _levelRandom, _levelType))
};

/// The gun that the level is played with.
class LevelWeaponAnalyticsEventData final : public BaseAnalyticsEventData, public ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "level_weapon";

    LevelWeaponAnalyticsEventData() = default;
    // The gun is kept by its lower-case name and not by its enum value, so a saved record does not
    // depend on how the enum is numbered.
    LevelWeaponAnalyticsEventData(player::EWeaponId weaponId, int weaponUpgradeLevel);

    const std::string& WeaponName() const { return _weaponName; }
    int WeaponUpgradeLevel() const { return _weaponUpgradeLevel; }
    void GetData(EventParameters& data) const override;

private:
    std::string _weaponName;
    int _weaponUpgradeLevel = 0;

    ENGINE_RECORD(LevelWeaponAnalyticsEventData, (_weaponName, _weaponUpgradeLevel))
};

/// So much of one currency, spent or earned in a level.
class LevelAmount {
public:
    LevelAmount() = default;
    LevelAmount(std::string id, float amount) : _id(std::move(id)), _amount(amount) {}

    const std::string& Id() const { return _id; }
    float Amount() const { return _amount; }

private:
    std::string _id;
    float _amount = 0;

    ENGINE_RECORD(LevelAmount, (_id, _amount))
};

/// How the level ended.
class LevelResultAnalyticsEventData final : public BaseAnalyticsEventData, public ISerializedAnalyticsEventData {
public:
    using Spend = LevelAmount;
    static constexpr std::string_view PREFS_KEY = "level_result";

    LevelResultAnalyticsEventData() = default;
    LevelResultAnalyticsEventData(std::string result, int duration, int progress, int continues,
                                  std::vector<Spend> spends = {});

    const std::string& Result() const { return _result; }
    int Duration() const { return _duration; }
    int Progress() const { return _progress; }
    int Continue() const { return _continue; }
    // The way to get at the spends, as GetData leaves them out.
    const std::vector<Spend>& Spends() const { return _spends; }
    void GetData(EventParameters& data) const override;

private:
    std::string _result;
    int _duration = 0;
    int _progress = 0;
    int _continue = 0;
    std::vector<Spend> _spends;

    ENGINE_RECORD(LevelResultAnalyticsEventData, (_result, _duration, _progress, _continue, _spends))
};

/// What the level paid.
class LevelRewardsAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    using Reward = LevelAmount;

    // Takes the list by value and moves it, so a temporary is not copied.
    explicit LevelRewardsAnalyticsEventData(std::vector<Reward> rewards = {}) : _rewards(std::move(rewards)) {}

    const std::vector<Reward>& Rewards() const { return _rewards; }
    void GetData(EventParameters& data) const override;

private:
    // Not saved: the class has neither a key nor a field list.
    std::vector<Reward> _rewards;
};

} // namespace analytics
