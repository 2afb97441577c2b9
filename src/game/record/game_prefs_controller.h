#pragma once

#include "game/levels/level_type.h"
#include "game/record/game_level_data_controller.h"

namespace player {
enum class EWeaponId;
}

namespace game {

/// Keeps the record of the latest run, in memory and in the preferences.
class GamePrefsController final : public Object, public IInitializable, public IDisposable {
public:
    struct LastLevelData {
        std::string GameType;
        /// All starts ever made.
        int AbsoluteTryNum = 0;
        std::string LevelName;
        int LevelNumber = 0;
        ELevelType LevelType = ELevelType::None;
        /// The game lost the focus during this run, and the run's finish has not been reported.
        bool IsGameStartedButNotCompleted = false;
        /// Seconds of game time.
        int Duration = 0;
        /// Percent.
        int Progress = 0;
        GameLevelDataController::StateId State = GameLevelDataController::StateId::None;
        player::EWeaponId GunId{};
        /// Starts of the same level in a row.
        int LevelTry = 0;

        ENGINE_RECORD(LastLevelData, (GameType, AbsoluteTryNum, LevelName, LevelNumber, LevelType,
                                      IsGameStartedButNotCompleted, Duration, Progress, State, GunId, LevelTry))
    };

    void Initialize() override { TryLoadLevelData(); }
    void Dispose() override { Save(); }

    LastLevelData LastLevel() const { return _lastLevel; }
    void SetLevelData(LastLevelData lastLevelData, bool autoSave = true);
    void Save() { SetLevelData(_lastLevel); }

private:
    bool TryLoadLevelData();

    LastLevelData _lastLevel;
};

} // namespace game
