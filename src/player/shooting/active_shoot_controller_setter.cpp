/*
 * Switches shoot controllers as levels come and go. A level load disables the active controller,
 * looks up the first one that supports the level's type and enables it; the game turning inactive
 * disables it again. _activeShootController holds the one in use and is null in between.
 */
#include "player/shooting/active_shoot_controller_setter.h"

#include "game/flow/game_controller.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "player/shooting/shoot_controller.h"

#include <stdexcept>

namespace player {

ActiveShootControllerSetter::ActiveShootControllerSetter(game::LevelsController& levelsController,
                                                         game::GameController& gameController,
                                                         std::vector<Ref<IShootController>> shootControllers)
    : _levelsController(levelsController),
      _gameController(gameController),
      _shootControllers(std::move(shootControllers)) {}

void ActiveShootControllerSetter::Initialize() {
    _levelsController.LevelLoaded.Add(this, &ActiveShootControllerSetter::OnLevelLoaded);
    _gameController.GameActiveChanged.Add(this, &ActiveShootControllerSetter::OnGameActiveChanged);
}

void ActiveShootControllerSetter::Dispose() {
    _levelsController.LevelLoaded.RemoveAll(this);
    _gameController.GameActiveChanged.RemoveAll(this);
}

void ActiveShootControllerSetter::OnLevelLoaded(const game::LevelConfig& levelConfig) {
    SetActiveShootController(levelConfig.LevelType());
}

void ActiveShootControllerSetter::SetActiveShootController(game::ELevelType levelType) {
    // The old controller goes first, so that two never listen to the same touches. It also means
    // that a level type without a controller leaves none active when the lookup throws. If both
    // levels use the same controller, it is disabled and enabled afresh.
    DisableActiveShootingController();
    _activeShootController = GetShootControllerByType(levelType);
    _activeShootController->Enable();
}

void ActiveShootControllerSetter::OnGameActiveChanged(bool isActive) {
    // Turning active needs no work here, since the level's load has already enabled the
    // controller.
    if (!isActive) DisableActiveShootingController();
}

Ref<IShootController> ActiveShootControllerSetter::GetShootControllerByType(game::ELevelType levelType) const {
    // The first match wins, so the order of the list decides if two controllers support the same
    // type.
    for (const Ref<IShootController>& controller : _shootControllers) {
        if (controller->IsSupport(levelType)) return controller;
    }
    throw std::out_of_range(fmt::format("Shoot controller doesn't exist (levelType: {})", static_cast<int>(levelType)));
}

void ActiveShootControllerSetter::DisableActiveShootingController() {
    // The field is emptied before the call, so a second request, such as a level load after the
    // run has ended, finds null and does nothing.
    if (IShootController* active = std::exchange(_activeShootController, nullptr)) active->Disable();
}

} // namespace player
