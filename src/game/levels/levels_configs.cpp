/*
 * Maps a level number to a config: numbers inside the list are taken directly, later ones by the
 * repeating rule, and an enabled debug level replaces both unless the caller ignores it.
 */
#include "game/levels/levels_configs.h"

#include "engine/core/random.h"
#include "game/levels/level_config.h"

namespace game {

ENGINE_REGISTER(LevelsConfigs)

void LevelsConfigs::OnLoaded() {
    Require(!_levels.empty(), "_levels must not be empty");
    Require(!_isDebugEnabled || _debugLevel, "_isDebugEnabled needs a _debugLevel");
}

const LevelConfig& LevelsSystem::GetLevelConfig(int levelNumber, bool ignoreDebugConfig) const {
    if (_configs.IsDebugEnabled() && !ignoreDebugConfig) return *_configs.DebugLevel();
    return *_configs.Levels().at(levelNumber < LevelsCount() ? levelNumber : RepeatedIndex(levelNumber));
}

int LevelsSystem::RepeatedIndex(int levelNumber) const {
    const int count = LevelsCount();
    const int repeated = Math::Clamp(_configs.RepeatLast(), 1, count);
    switch (_configs.LevelRepeating()) {
        // With 20 levels of which 10 repeat, number 27 gives 20 - 10 + 27 % 20 % 10 = 17.
        case LevelsConfigs::LevelRepeatingType::Last: return count - repeated + levelNumber % count % repeated;
        case LevelsConfigs::LevelRepeatingType::Random: return Random::Range(0, count);
        default: return levelNumber % count;
    }
}

} // namespace game
