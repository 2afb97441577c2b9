/*
 * Splits a shot into aiming and release: a touch raises the scope without calling the gun, and the
 * lift fires if the scope was held long enough. Here IsShooting means aiming, except during the
 * brief pull in MakeShot. Starts are also retried when the actor reaches its last point, a reload
 * ends or the gun finishes shooting, all through TryStartShooting and its checks. After a shot the
 * scope comes down at once or through _delayedUnscope.
 */
#include "player/shooting/sniper_shoot_controller.h"

#include "game/levels/level_type.h"
#include "player/input/player_single_touch_checker.h"
#include "player/moving/actor_checkpoint_moving.h"
#include "player/moving/actor_moving.h"
#include "player/shooting/sniper_shoot_config.h"
#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"
#include "ui/hud/ui_game_shooting_info_view.h"
#include "ui/hud/ui_game_sniper_view.h"
#include "ui/slow_motion/slow_motion_player.h"

namespace player {

SniperShootController::SniperShootController(PlayerSingleTouchChecker& singleTouchChecker,
                                             PlayerGunsController& playerGunsController, PlayerInput& playerInput,
                                             ui::UIGameSniperView& gameSniperView, ActorMoving& actorMoving,
                                             ActorCheckpointMoving& actorCheckpointMoving,
                                             const SniperShootConfig& config,
                                             ui::UIGameShootingInfoView& shootingInfoView,
                                             ui::SlowMotionPlayer& slowMotionPlayer)
    : BaseShootController(singleTouchChecker, playerGunsController, playerInput),
      _gameSniperView(gameSniperView),
      _actorMoving(actorMoving),
      _actorCheckpointMoving(actorCheckpointMoving),
      _config(config),
      _uiGameShootingInfoView(shootingInfoView),
      _slowMotionPlayer(slowMotionPlayer) {}

void SniperShootController::Enable() {
    BaseShootController::Enable();
    // A finger put down while the actor was running was refused; arrival gives it another try.
    _actorCheckpointMoving.LastPointAchieved.Add(this, &SniperShootController::TryStartShooting);
    _slowMotionPlayer.PlayingStateChanged.Add(this, &SniperShootController::OnSlowMotionStateChanged);
    _gameSniperView.ChangeTutorState(true);
    _uiGameShootingInfoView.SwitchShootZone(false);
    AimStateChanged(false);
}

void SniperShootController::Disable() {
    BaseShootController::Disable();
    _actorCheckpointMoving.LastPointAchieved.RemoveAll(this);
    _slowMotionPlayer.PlayingStateChanged.RemoveAll(this);
    // The base class keeps its gun after disabling, so the gun's events have to be dropped
    // explicitly.
    StopFollowingGun();
    _gameSniperView.ChangeTutorState(false);
    AimStateChanged(false);
    // A pending call would otherwise lower the scope after the controller has been switched off.
    _delayedUnscope.Kill();
}

bool SniperShootController::IsSupport(game::ELevelType levelType) const {
    return levelType == game::ELevelType::Sniper;
}

bool SniperShootController::CanStartShooting() const {
    // The base check comes first because it rules out a null gun before Gun() is dereferenced.
    return BaseShootController::CanStartShooting() && !_actorMoving.IsRunning() && Gun()->Emitter().CanShoot() &&
           IsCurrentTouchInAimingArea();
}

void SniperShootController::StartShooting() {
    // The last shot may still have its lowering pending. With a delay of 0.5 s and a new touch
    // after 0.3 s, it would drop the new scope 0.2 s later.
    _delayedUnscope.Kill();
    _gameSniperView.EnterAimingView(false);
    _startShootTime = Time::Now();
    SetShootingState(true);
    AimStateChanged(true);
    _gameSniperView.ChangeTutorState(false);
}

void SniperShootController::EndShooting() {
    _delayedUnscope.Kill();
    // With a ShootDelay of 0.15, a release after 0.1 s just lowers the scope, while one after 0.2
    // s fires.
    if (Time::Now() - _startShootTime >= _config.ShootDelay()) {
        MakeShot();
        UnscopeAfterShot();
    } else {
        SetShootingState(false);
        Unscope();
    }
    _gameSniperView.ChangeTutorState(true);
}

void SniperShootController::ChangeGun(Ref<Weapon> gun) {
    // Has to run before the base call replaces the gun, since it unsubscribes from whatever Gun()
    // returns.
    StopFollowingGun();
    BaseShootController::ChangeGun(gun);
    if (!gun || !IsEnabled()) return;
    gun->Clip().ReloadingStarted.Add(this, &SniperShootController::OnReloadingStarted);
    // A finger that is still down gets its scope back as soon as the gun is ready.
    gun->Clip().ReloadingEnded.Add(this, &SniperShootController::TryStartShooting);
    gun->Emitter().ShootingEnded.Add(this, &SniperShootController::TryStartShooting);
}

// Our interface canvases are laid out in screen pixels, so the aim area is tested without the interface camera that
// the test would otherwise project through, and none is looked up.
bool SniperShootController::IsCurrentTouchInAimingArea() const {
    const PlayerSingleTouchChecker& checker = SingleTouchChecker();
    // Without a touch this is false, so the retries raised by gun and movement events do nothing
    // when no finger is down.
    return checker.HasTouchData() && _gameSniperView.IsPointInAimingArea(checker.TouchData()->TouchPosition);
}

// Pulls and releases the trigger in one go. The calls name the base class on purpose: the
// overrides would raise the scope again and lead back here. Listeners of ShootingStateChanged get
// true, then false.
void SniperShootController::MakeShot() {
    BaseShootController::StartShooting();
    BaseShootController::EndShooting();
}

void SniperShootController::UnscopeAfterShot() {
    if (_slowMotionPlayer.IsPlaying()) return Unscope();
    // Counted in real time, so a changed time scale does not stretch it. The handle is kept so
    // that a new aim or Disable can cancel the call.
    _delayedUnscope = Tween::DelayedCall(this, _config.UnscopeDelay(), [this] { Unscope(); }).RealTime();
}

void SniperShootController::Unscope() {
    _gameSniperView.ExitAimingView(false);
    AimStateChanged(false);
}

void SniperShootController::StopFollowingGun() {
    if (!Gun()) return;
    Gun()->Clip().ReloadingStarted.RemoveAll(this);
    Gun()->Clip().ReloadingEnded.RemoveAll(this);
    Gun()->Emitter().ShootingEnded.RemoveAll(this);
}

// Clearing the state makes the later lift of the finger fire nothing, and lets the end of the
// reload start a new aim if the finger is still down.
void SniperShootController::OnReloadingStarted() {
    _gameSniperView.ExitAimingView(false);
    SetShootingState(false);
}

// Hides or shows the view alone; the aim and the shooting state carry on underneath.
void SniperShootController::OnSlowMotionStateChanged(bool isPlaying) {
    if (isPlaying) {
        _gameSniperView.Hide();
    } else {
        _gameSniperView.Show();
    }
}

} // namespace player
