/*
 * Fires for as long as the touch lasts and keeps the shoot zone in step: on while waiting for a
 * finger, off while the gun fires. The overrides add the zone to the base behaviour.
 */
#include "player/shooting/default_shoot_controller.h"

#include "game/levels/level_type.h"
#include "ui/hud/ui_game_shooting_info_view.h"

namespace player {

DefaultShootController::DefaultShootController(PlayerSingleTouchChecker& singleTouchChecker,
                                               PlayerGunsController& playerGunsController, PlayerInput& playerInput,
                                               ui::UIGameShootingInfoView& shootingInfoView)
    : BaseShootController(singleTouchChecker, playerGunsController, playerInput),
      _uiGameShootingInfoView(shootingInfoView) {}

void DefaultShootController::Enable() {
    BaseShootController::Enable();
    _uiGameShootingInfoView.SwitchShootZone(true);
}

void DefaultShootController::Disable() {
    // Must precede the base call, which clears the enabled flag. After that CanEndShooting
    // refuses, and the gun would be left with its trigger held.
    TryEndShooting();
    BaseShootController::Disable();
}

bool DefaultShootController::IsSupport(game::ELevelType levelType) const {
    using enum game::ELevelType;
    return levelType == None || levelType == Raid || levelType == Boss;
}

void DefaultShootController::StartShooting() {
    BaseShootController::StartShooting();
    _uiGameShootingInfoView.SwitchShootZone(false);
}

void DefaultShootController::EndShooting() {
    BaseShootController::EndShooting();
    _uiGameShootingInfoView.SwitchShootZone(true);
}

} // namespace player
