#pragma once

#include "game/record/game_prefs_controller.h"

namespace foundation {
class CurrenciesController;
}
namespace player {
class GunsUpgradesController;
}

namespace game {

/// Turns the last-level record into saved event data, and has each start and finish reported.
class GameLevelAnalyticsController final : public Object {
public:
    GameLevelAnalyticsController(GamePrefsController& prefs, ILevelsSystem& levelsSystem,
                                 player::GunsUpgradesController& gunsUpgrades,
                                 foundation::CurrenciesController& currencies);

    void TrackLevelStart();
    /// All but the result is what was saved at the start, possibly by an earlier launch.
    void SendLevelFinish(float rewardSoft);

private:
    using Record = GamePrefsController::LastLevelData;

    void TrackCurrentLevel(int levelNumber);
    void SaveLevelData(const Record& record);
    void SaveLevelWeaponData(const Record& record);
    void SaveLevelProgressData(const Record& record);

    GamePrefsController& _gamePrefsController;
    ILevelsSystem& _levelsSystem;
    player::GunsUpgradesController& _gunsUpgradesController;
    foundation::CurrenciesController& _currenciesController;
};

} // namespace game
