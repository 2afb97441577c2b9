#include "ui/hud/ui_level_mode_views_controller.h"

#include <stdexcept>

#include "game/flow/game_controller.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "ui/hud/ui_game_sniper_view.h"
#include "ui/hud/ui_game_weapon_view.h"

namespace ui {

UILevelModeViewsController::UILevelModeViewsController(game::LevelsController& levelsController,
                                                       game::GameController& gameController,
                                                       UIGameSniperView& sniperView, UIGameWeaponView& weaponView)
    : _levelsController(levelsController),
      _gameController(gameController),
      _uiGameSniperView(sniperView),
      _weaponView(weaponView) {}

void UILevelModeViewsController::Initialize() {
    _gameController.GameActiveChanged.Add(this, &UILevelModeViewsController::OnGameActiveChanged);
    _levelsController.LevelLoaded.Add(this, &UILevelModeViewsController::OnLevelLoaded);
}

void UILevelModeViewsController::Dispose() {
    _gameController.GameActiveChanged.RemoveAll(this);
    _levelsController.LevelLoaded.RemoveAll(this);
}

// The engine uploads a large picture on its first draw, which would show the scope blank for its first frames; it
// is readied here, behind the loading screen, instead.
void UILevelModeViewsController::OnLevelLoaded(const game::LevelConfig& level) {
    if (level.LevelType() == game::ELevelType::Sniper) _uiGameSniperView->ReadyScope();
}

void UILevelModeViewsController::OnGameActiveChanged(bool isActive) {
    const auto level = _levelsController.CurrentLevelConfig();
    if (!level) return;
    if (level->LevelType() == game::ELevelType::None) throw std::out_of_range("the level has no type");
    const bool isSniper = level->LevelType() == game::ELevelType::Sniper;
    // A sniper aims with the finger: the aim button would zoom in with neither gun nor scope to be seen, so it is
    // left out on sniper levels.
    _weaponView->ShowAimButton(!isSniper);
    if (!isSniper) return;
    if (isActive) {
        _uiGameSniperView->Show();
    } else {
        _uiGameSniperView->Hide();
    }
}

} // namespace ui
