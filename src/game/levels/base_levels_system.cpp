#include "game/levels/base_levels_system.h"

#include "game/levels/levels_system_saver_loader.h"

namespace game {

void BaseLevelsSystem::Initialize() {
    _levelNumber = std::max(0, _levelsSystemSaverLoader.GetLevelNumber(0));
    LevelNumberChanged(_levelNumber);
}

void BaseLevelsSystem::SetLevelNumber(int levelNumber) {
    _levelNumber = std::max(0, levelNumber);
    _levelsSystemSaverLoader.SaveLevelNumber(_levelNumber);
    LevelNumberChanged(_levelNumber);
}

} // namespace game
