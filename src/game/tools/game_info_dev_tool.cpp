#include "game/tools/game_info_dev_tool.h"

#include "devtools/panel/dev_tool_controller.h"
#include "engine/ui/gui/gui.h"
#include "game/flow/game_controller.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"

namespace game {

GameInfoDevTool::GameInfoDevTool(devtools::DevToolController* panel, GameController& gameController,
                                 LevelsController& levelsController)
    : _devToolController(panel), _gameController(gameController), _levelsController(levelsController) {}

void GameInfoDevTool::Initialize() {
    if (!_devToolController) return;
    _devToolController->AddTopHandler(this, &GameInfoDevTool::OnGUIHandler);
    _gameController.GameActiveChanged.Add(this, &GameInfoDevTool::OnGameActiveChanged);
}

void GameInfoDevTool::Dispose() {
    if (_devToolController) _devToolController->RemoveTopHandler(this, &GameInfoDevTool::OnGUIHandler);
}

void GameInfoDevTool::OnGameActiveChanged(bool isActive) {
    if (isActive) _activeGameTime = Time::Now();
}

// Reads the level, segment and checkpoint as they are now, rather than copies taken at the level events: a copied
// checkpoint index would show the last segment's final checkpoint until the new segment's first change.
void GameInfoDevTool::OnGUIHandler() {
    const LevelSegment* segment = _levelsController.CurrentLevelSegment();
    std::string line = fmt::format("{}_{}_{}", _levelsController.CurrentLevelNumber(), segment ? segment->Name() : "",
                                   segment ? segment->CurrentCheckpointIndex() : 0);
    if (_gameController.IsGameActive()) line += fmt::format("  {:.2f} s", Time::Now() - _activeGameTime);
    Gui::Label(line);
}

} // namespace game
