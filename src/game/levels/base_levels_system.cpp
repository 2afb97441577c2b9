#include "game/levels/base_levels_system.h"

#include "game/levels/levels_system_saver_loader.h"

namespace game {

namespace {

/// The stored number may be damaged; the limit leaves room for the sums that are made with it.
int InRange(int levelNumber) {
    constexpr int HIGHEST_LEVEL_NUMBER = 1'000'000;
    return std::clamp(levelNumber, 0, HIGHEST_LEVEL_NUMBER);
}

} // namespace

void BaseLevelsSystem::Initialize() {
    _levelNumber = InRange(_levelsSystemSaverLoader.GetLevelNumber(0));
    LevelNumberChanged(_levelNumber);
}

void BaseLevelsSystem::SetLevelNumber(int levelNumber) {
    _levelNumber = InRange(levelNumber);
    _levelsSystemSaverLoader.SaveLevelNumber(_levelNumber);
    LevelNumberChanged(_levelNumber);
}

} // namespace game
