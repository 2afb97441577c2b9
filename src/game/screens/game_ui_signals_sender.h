/*
 * Forwards game events to signal streams; the private handlers are the subscribers and SendSignal
 * is the one way out. The sources are kept as references, so they must live at least until Dispose
 * has removed the handlers.
 */
#pragma once

#include "game/record/game_level_data_controller.h"

namespace engine {
class FlowController;
}

namespace game {

class GameLevelFinisherController;
class GameLevelLoaderController;

/// Tells the flow graph, on the "gameplay" streams, which screen the main loop needs.
class GameUISignalsSender final : public Object, public IInitializable, public IDisposable {
public:
    GameUISignalsSender(FlowController& flowController, GameLevelLoaderController& levelLoader,
                        GameController& gameController, GameLevelFinisherController& levelFinisher);

    void Initialize() override;
    void Dispose() override;

    bool IsInitialized() const;
    // An empty value sends the signal without a flag, as OnGameActiveChanged does.
    void SendSignal(std::string_view streamCategory, std::string_view streamName, std::optional<bool> value = {});

private:
    void OnLevelLoadStarted();
    void OnLevelLoaded();
    void OnGameActiveChanged(bool isActive);
    void OnLevelFinished(GameLevelDataController::StateId state);

    FlowController& _flowController;
    GameLevelLoaderController& _levelLoader;
    GameController& _gameController;
    GameLevelFinisherController& _levelFinisherController;
};

} // namespace game
