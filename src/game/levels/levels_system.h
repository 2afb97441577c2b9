#pragma once

#include "prelude.h"

namespace game {

class LevelConfig;

/// The player's level number, counted from 0, and the level that each number stands for.
class ILevelsSystem {
public:
    /// A level is to be built.
    Event<int, const LevelConfig&> LevelConfigChanged;
    Event<int> LevelNumberChanged;

    virtual int LevelNumber() const = 0;
    /// 1 during the first pass through the levels.
    virtual int LoopNumber() const = 0;
    /// Of the first pass.
    virtual int LevelsCount() const = 0;
    virtual const LevelConfig& GetCurrentLevelConfig() const = 0;
    virtual const LevelConfig& GetNextLevel() const = 0;
    virtual const LevelConfig& GetLevelConfig(int levelNumber, bool ignoreDebugConfig = false) const = 0;
    virtual void IncrementLevelNumber() = 0;
    virtual void DecrementLevelNumber() = 0;
    virtual void LoadCurrent() = 0;

protected:
    ~ILevelsSystem() = default;
};

} // namespace game
