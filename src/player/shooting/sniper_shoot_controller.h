#pragma once

#include "engine/tween/tween.h"
#include "player/shooting/base_shoot_controller.h"

namespace ui {
class SlowMotionPlayer;
class UIGameShootingInfoView;
class UIGameSniperView;
} // namespace ui

namespace player {

class ActorCheckpointMoving;
class ActorMoving;
class SniperShootConfig;

/// Raises the scope while the finger is down in the aim area, and fires when it lifts.
class SniperShootController final : public BaseShootController {
public:
    /// The scope is raised, or lowered.
    Event<bool> AimStateChanged;

    SniperShootController(PlayerSingleTouchChecker& singleTouchChecker, PlayerGunsController& playerGunsController,
                          PlayerInput& playerInput, ui::UIGameSniperView& gameSniperView, ActorMoving& actorMoving,
                          ActorCheckpointMoving& actorCheckpointMoving, const SniperShootConfig& config,
                          ui::UIGameShootingInfoView& shootingInfoView, ui::SlowMotionPlayer& slowMotionPlayer);

    void Enable() override;
    void Disable() override;
    bool IsSupport(game::ELevelType levelType) const override;

private:
    bool CanStartShooting() const override;
    void StartShooting() override;
    void EndShooting() override;
    void ChangeGun(Ref<Weapon> gun) override;

    bool IsCurrentTouchInAimingArea() const;
    void MakeShot();
    void UnscopeAfterShot();
    void Unscope();
    void StopFollowingGun();
    void OnReloadingStarted();
    void OnSlowMotionStateChanged(bool isPlaying);

    ui::UIGameSniperView& _gameSniperView;
    ActorMoving& _actorMoving;
    ActorCheckpointMoving& _actorCheckpointMoving;
    const SniperShootConfig& _config;
    ui::UIGameShootingInfoView& _uiGameShootingInfoView;
    ui::SlowMotionPlayer& _slowMotionPlayer;
    Tween _delayedUnscope;
    /// The game time at which the scope was raised.
    float _startShootTime = 0;

    ENGINE_CLASS(SniperShootController, (BaseShootController))
};

} // namespace player
