/*
 * Stores the last-level record as one JSON string under a single preferences key and reads it back
 * at initialisation. Whatever goes wrong while reading, the record in memory ends up usable, with
 * default values if need be.
 */
#include "game/record/game_prefs_controller.h"

#include "engine/system/preferences.h"
#include "player/weapons/weapon_id.h"

namespace game {
namespace {

constexpr std::string_view LAST_LEVEL_DATA = "last_level_data";

} // namespace

void GamePrefsController::SetLevelData(LastLevelData lastLevelData, bool autoSave) {
    _lastLevel = std::move(lastLevelData);
    Preferences::SetString(LAST_LEVEL_DATA, ToJson(_lastLevel).Dump());
    // With autoSave off the new value is handed to the preferences, but no save is asked for here.
    if (autoSave) Preferences::Save();
}

bool GamePrefsController::TryLoadLevelData() {
    // Without a stored record, these defaults are what remains.
    _lastLevel = {};
    if (!Preferences::HasKey(LAST_LEVEL_DATA)) return false;
    try {
        FieldReader reader = FieldReader::Tolerant();
        ReadValue(Json::Parse(Preferences::GetString(LAST_LEVEL_DATA)), _lastLevel, reader);
        // Held within a million: a damaged record's count would overflow when the next start adds one to it.
        for (int* count : {&_lastLevel.AbsoluteTryNum, &_lastLevel.LevelNumber, &_lastLevel.LevelTry}) {
            *count = Preferences::LimitCount(*count);
        }
        return true;
    } catch (const std::exception& exception) {
        Log::Error("GamePrefsController->TryLoadLevelData: [{}]", exception.what());
        Log::Exception(exception);
        // Reading may have failed halfway, so the fields already filled are dropped as well.
        _lastLevel = {};
        return false;
    }
}

} // namespace game
