#pragma once

#include "prelude.h"

namespace game {

class GameController;
class GamePrefsController;
class ILevelsSystem;
class LevelsController;

/// Writes the state of the current run into the last-level record.
class GameLevelDataController final : public Object, public IInitializable, public IDisposable {
public:
    /// Stored as numbers.
    enum class StateId { None, Start, Win, Lose, Leave, Close };
    ENGINE_NESTED_ENUM(StateId, None, Start, Win, Lose, Leave, Close)

    GameLevelDataController(GameController& gameController, GamePrefsController& prefs, ILevelsSystem& levelsSystem,
                            LevelsController& levelsController);

    void Initialize() override;
    void Dispose() override;

    void SaveCurrentLevelData(StateId stateId);

private:
    void GameActiveChanged(bool isActive);

    GameController& _gameController;
    GamePrefsController& _gamePrefsController;
    ILevelsSystem& _levelsSystem;
    LevelsController& _levelsController;
    /// In game time.
    float _startLevelTimestamp = 0;
};

} // namespace game
