#pragma once

#include "prelude.h"

namespace game {

class GameController;
class GameLevelFinisherController;
class LevelsController;

/// Keys for testers: W wins, L loses, C completes the checkpoint. No installer binds it.
class GameHotkeysController final : public Object, public ITickable {
public:
    GameHotkeysController(GameController& gameController, GameLevelFinisherController& levelFinisher,
                          LevelsController& levelsController)
        : _gameController(gameController),
          _gameLevelFinisherController(levelFinisher),
          _levelsController(levelsController) {}

    void Tick() override;

private:
    void ForceCompleteCheckpoint();

    GameController& _gameController;
    GameLevelFinisherController& _gameLevelFinisherController;
    LevelsController& _levelsController;
};

} // namespace game
