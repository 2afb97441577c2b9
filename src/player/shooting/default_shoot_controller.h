#pragma once

#include "player/shooting/base_shoot_controller.h"

namespace ui {
class UIGameShootingInfoView;
} // namespace ui

namespace player {

/// Holds the trigger for as long as the finger is down, on every level but a sniper's.
class DefaultShootController final : public BaseShootController {
public:
    DefaultShootController(PlayerSingleTouchChecker& singleTouchChecker, PlayerGunsController& playerGunsController,
                           PlayerInput& playerInput, ui::UIGameShootingInfoView& shootingInfoView);

    void Enable() override;
    void Disable() override;
    bool IsSupport(game::ELevelType levelType) const override;

private:
    void StartShooting() override;
    void EndShooting() override;

    ui::UIGameShootingInfoView& _uiGameShootingInfoView;

    ENGINE_CLASS(DefaultShootController, (BaseShootController))
};

} // namespace player
