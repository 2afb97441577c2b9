/*
 * Holds the one current level number and keeps it apart from loading. Changes go through
 * SetLevelNumber, which limits, saves and then announces the number, while LoadLevel only raises
 * LevelConfigChanged and leaves the number alone. So moving on takes two steps: increment, then
 * LoadCurrent.
 */
#pragma once

#include "game/levels/levels_system.h"

namespace game {

class ILevelsSystemSaverLoader;

/// Keeps, saves and announces the level number; subclasses say which level a number stands for.
class BaseLevelsSystem : public Object, public ILevelsSystem, public IInitializable {
public:
    explicit BaseLevelsSystem(ILevelsSystemSaverLoader& saverLoader) : _levelsSystemSaverLoader(saverLoader) {}

    void Initialize() override;

    int LevelNumber() const override { return _levelNumber; }
    const LevelConfig& GetCurrentLevelConfig() const override { return GetLevelConfig(_levelNumber); }
    // The stored number stays far below the limit of int, so adding 1 cannot overflow.
    const LevelConfig& GetNextLevel() const override { return GetLevelConfig(_levelNumber + 1); }
    void IncrementLevelNumber() override { SetLevelNumber(_levelNumber + 1); }
    // At 0 the number stays 0, but is saved and announced again.
    void DecrementLevelNumber() override { SetLevelNumber(_levelNumber - 1); }
    void LoadCurrent() override { LoadLevel(_levelNumber); }

    void SetLevelNumber(int levelNumber);
    void LoadLevel(int levelNumber) { SetLevelConfig(levelNumber, GetLevelConfig(levelNumber)); }
    void SetLevelConfig(int levelNumber, const LevelConfig& levelConfig) {
        LevelConfigChanged(levelNumber, levelConfig);
    }

private:
    ILevelsSystemSaverLoader& _levelsSystemSaverLoader;
    int _levelNumber = 0;

    ENGINE_CLASS(BaseLevelsSystem, (ILevelsSystem))
};

} // namespace game
