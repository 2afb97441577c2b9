/*
 * Keeps the level number as one integer in the preferences.
 */
#include "game/levels/levels_system_saver_loader.h"

#include "engine/system/preferences.h"

namespace game {
namespace {

// Changing this key would leave numbers already saved unread, and players would get the default.
constexpr std::string_view SAVED_LEVEL_NUM = "saved_level_num";

} // namespace

int LevelsSystemSaverLoader::GetLevelNumber(int defaultValue) const {
    return Preferences::GetInt(SAVED_LEVEL_NUM, defaultValue);
}

void LevelsSystemSaverLoader::SaveLevelNumber(int levelNumber) { Preferences::SetInt(SAVED_LEVEL_NUM, levelNumber); }

} // namespace game
