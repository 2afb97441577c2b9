#pragma once

#include "prelude.h"

namespace devtools {
class DevToolController;
}

namespace game {

class GameController;
class LevelsController;

/// The developer panel's top line: level, segment, checkpoint and the time of the run.
class GameInfoDevTool final : public Object, public IInitializable, public IDisposable {
public:
    GameInfoDevTool(devtools::DevToolController* panel, GameController& gameController,
                    LevelsController& levelsController);

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameActiveChanged(bool isActive);
    void OnGUIHandler();

    Ref<devtools::DevToolController> _devToolController;
    GameController& _gameController;
    LevelsController& _levelsController;
    /// When the run became active.
    float _activeGameTime = 0;
};

} // namespace game
