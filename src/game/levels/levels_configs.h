/*
 * Pairs an asset that lists levels with the system that reads it. The system adds to its base
 * class only the mapping from number to config and the counting of loops; the number itself, its
 * saving and its events stay in the base.
 */
#pragma once

#include "game/levels/base_levels_system.h"

namespace game {

/// A flat list of levels, with the rule for the numbers past its end.
class LevelsConfigs final : public Asset {
public:
    enum class LevelRepeatingType { Restart, Last, Random };
    ENGINE_NESTED_ENUM(LevelRepeatingType, Restart, Last, Random)
    enum class LevelNumRepeatingType { Restart, Count };
    ENGINE_NESTED_ENUM(LevelNumRepeatingType, Restart, Count)

    void OnLoaded() override;

    const std::vector<Ref<LevelConfig>>& Levels() const { return _levels; }
    int LevelsCount() const { return static_cast<int>(_levels.size()); }
    int RepeatLast() const { return _repeatLast; }
    LevelRepeatingType LevelRepeating() const { return _levelRepeating; }
    LevelNumRepeatingType LevelNumRepeating() const { return _levelNumRepeating; }
    bool IsDebugEnabled() const { return _isDebugEnabled; }
    Ref<LevelConfig> DebugLevel() const { return _debugLevel; }

private:
    std::vector<Ref<LevelConfig>> _levels;
    // Read only under Last, and limited there to between 1 and the number of levels, so a short
    // list repeats as a whole.
    int _repeatLast = 10;
    LevelRepeatingType _levelRepeating = LevelRepeatingType::Restart;
    LevelNumRepeatingType _levelNumRepeating = LevelNumRepeatingType::Count;
    bool _isDebugEnabled = false;
    // Must be set when _isDebugEnabled is true, because GetLevelConfig then dereferences it.
    Ref<LevelConfig> _debugLevel;

    ENGINE_ASSET(LevelsConfigs, (Asset),
                 (_levels, _repeatLast, _levelRepeating, _levelNumRepeating, _isDebugEnabled, _debugLevel))
};

/// Numbers the levels of a flat list.
class LevelsSystem final : public BaseLevelsSystem {
public:
    LevelsSystem(ILevelsSystemSaverLoader& saverLoader, const LevelsConfigs& configs)
        : BaseLevelsSystem(saverLoader), _configs(configs) {}

    // With 20 levels, numbers 0 to 19 give 1 and number 20 gives 2. An empty list gives 1 instead
    // of dividing by 0.
    int LoopNumber() const override { return LevelsCount() == 0 ? 1 : LevelNumber() / LevelsCount() + 1; }
    int LevelsCount() const override { return _configs.LevelsCount(); }
    const LevelConfig& GetLevelConfig(int levelNumber, bool ignoreDebugConfig = false) const override;

private:
    int RepeatedIndex(int levelNumber) const;

    const LevelsConfigs& _configs;

    ENGINE_CLASS(LevelsSystem, (BaseLevelsSystem))
};

} // namespace game
