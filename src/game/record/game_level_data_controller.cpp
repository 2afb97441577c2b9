/*
 * Updates the last-level record whenever the run changes state, taking the level from the level
 * services and the time from its own clock. The clock restarts when the game becomes active, which
 * it learns from GameActiveChanged between Initialize and Dispose. The two try counts move only on
 * a start.
 */
#include "game/record/game_level_data_controller.h"

#include "game/flow/game_controller.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_controller.h"
#include "game/record/game_prefs_controller.h"

namespace game {
namespace {

constexpr const char* GAME_TYPE = "main";

} // namespace

GameLevelDataController::GameLevelDataController(GameController& gameController, GamePrefsController& prefs,
                                                 ILevelsSystem& levelsSystem, LevelsController& levelsController)
    : _gameController(gameController),
      _gamePrefsController(prefs),
      _levelsSystem(levelsSystem),
      _levelsController(levelsController) {}

void GameLevelDataController::Initialize() {
    _gameController.GameActiveChanged.Add(this, &GameLevelDataController::GameActiveChanged);
}

void GameLevelDataController::Dispose() {
    _gameController.GameActiveChanged.Remove(this, &GameLevelDataController::GameActiveChanged);
}

void GameLevelDataController::SaveCurrentLevelData(StateId stateId) {
    // Starting from the stored record keeps the fields that are not set here, such as GunId.
    GamePrefsController::LastLevelData record = _gamePrefsController.LastLevel();
    const int levelNumber = _levelsSystem.LevelNumber();
    if (stateId == StateId::Start) {
        ++record.AbsoluteTryNum;
        // Must come before the record takes the new level number. After try 2 of level 3, starting
        // level 3 again gives try 3, and starting level 4 gives try 1.
        record.LevelTry = levelNumber == record.LevelNumber ? record.LevelTry + 1 : 1;
    }
    record.GameType = GAME_TYPE;
    record.LevelNumber = levelNumber;
    record.LevelName = _levelsController.CurrentLevelName();
    record.LevelType = _levelsController.CurrentLevelConfig()->LevelType();
    record.State = stateId;
    record.Duration = Math::RoundToInt(Time::Now() - _startLevelTimestamp);
    // A win counts as 100 whatever progress the level reports.
    record.Progress = stateId == StateId::Win ? 100 : _levelsController.Progress();
    _gamePrefsController.SetLevelData(record);
}

void GameLevelDataController::GameActiveChanged(bool isActive) {
    // Becoming inactive leaves the timestamp alone, so a duration can still be measured after the
    // game has stopped.
    if (isActive) _startLevelTimestamp = Time::Now();
}

} // namespace game
