/*
 * Translates events of the level loader, the game controller and the level finisher into signals
 * in the "gameplay" category. Initialize subscribes to these sources and Dispose takes the same
 * handlers off again. The handlers all go through SendSignal, which other code may also call
 * directly.
 */
#include "game/screens/game_ui_signals_sender.h"

#include "engine/ui/flow/flow_controller.h"
#include "engine/ui/flow/signals.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/flow/game_level_loader_controller.h"

namespace game {
namespace {

constexpr std::string_view GAMEPLAY = "gameplay";

} // namespace

GameUISignalsSender::GameUISignalsSender(FlowController& flowController, GameLevelLoaderController& levelLoader,
                                         GameController& gameController, GameLevelFinisherController& levelFinisher)
    : _flowController(flowController),
      _levelLoader(levelLoader),
      _gameController(gameController),
      _levelFinisherController(levelFinisher) {}

void GameUISignalsSender::Initialize() {
    _levelLoader.LevelLoaded.Add(this, &GameUISignalsSender::OnLevelLoaded);
    _levelLoader.LevelLoadStarted.Add(this, &GameUISignalsSender::OnLevelLoadStarted);
    _gameController.GameActiveChanged.Add(this, &GameUISignalsSender::OnGameActiveChanged);
    _levelFinisherController.Finished.Add(this, &GameUISignalsSender::OnLevelFinished);
}

void GameUISignalsSender::Dispose() {
    // Each removal mirrors an Add in Initialize; a handler left behind could be called on an
    // object that is gone.
    _levelLoader.LevelLoaded.Remove(this, &GameUISignalsSender::OnLevelLoaded);
    _levelLoader.LevelLoadStarted.Remove(this, &GameUISignalsSender::OnLevelLoadStarted);
    _gameController.GameActiveChanged.Remove(this, &GameUISignalsSender::OnGameActiveChanged);
    _levelFinisherController.Finished.Remove(this, &GameUISignalsSender::OnLevelFinished);
}

// Answers for the flow controller, not for this object's own subscriptions; SendSignal does not
// consult it.
bool GameUISignalsSender::IsInitialized() const { return _flowController.IsInitialized(); }

void GameUISignalsSender::SendSignal(std::string_view streamCategory, std::string_view streamName,
                                     std::optional<bool> value) {
    Signals::Send(streamCategory, streamName, value);
}

// Start and end share one stream and differ in the value, true here and false once the level is
// loaded.
void GameUISignalsSender::OnLevelLoadStarted() { SendSignal(GAMEPLAY, "loading", true); }

void GameUISignalsSender::OnLevelLoaded() { SendSignal(GAMEPLAY, "loading", false); }

void GameUISignalsSender::OnGameActiveChanged(bool isActive) {
    // Turning inactive sends nothing; the end of a level is told by OnLevelFinished.
    if (isActive) SendSignal(GAMEPLAY, "levelstart");
}

void GameUISignalsSender::OnLevelFinished(GameLevelDataController::StateId state) {
    // Every state other than Win is sent as "levelfail".
    SendSignal(GAMEPLAY, state == GameLevelDataController::StateId::Win ? "levelwin" : "levelfail");
}

} // namespace game
