/*
 * Slows time around a killing shot and plays it in two phases, the bullet's flight and the moments
 * after the hit. OnLaunched records each shot, and a kill reported by the detector combines that
 * record with the time of the hit. Play sets the time scale, PlayFlight moves the bullet and the
 * camera, and its completion starts PlayAfterHit, which brings time back to normal. EndEffect puts
 * the bullet and the camera back, whether the effect ran out or Stop cut it short. The launch has
 * to be recorded before the kill is reported, or the path would be that of an earlier shot.
 */
#include "ui/slow_motion/slow_motion_player.h"

#include "enemies/parts/zombie_part.h"
#include "engine/tween/tween.h"
#include "foundation/time/global_time_scale_manager.h"
#include "game/flow/game_pause_controller.h"
#include "game/flow/player_spawner.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"
#include "ui/slow_motion/checkpoint_last_enemy_death_detector.h"
#include "ui/slow_motion/slow_motion_bullet_controller.h"
#include "ui/slow_motion/slow_motion_camera_controller.h"
#include "ui/slow_motion/slow_motion_configs.h"

namespace ui {

void SlowMotionPlayer::Construct(foundation::GlobalTimeScaleManager& timeScaleManager,
                                 game::LevelsController& levelsController, game::GamePauseController& pauseController,
                                 game::PlayerSpawner& playerSpawner, CheckpointLastEnemyDeathDetector& detector,
                                 SlowMotionCameraController& cameraController,
                                 SlowMotionBulletController& bulletController, SlowMotionConfig& config,
                                 SlowMotionPlayerConfig& playerConfig) {
    _timeScaleManager = timeScaleManager;
    _levelsController = levelsController;
    _pauseController = pauseController;
    _playerSpawner = playerSpawner;
    _detector = detector;
    _cameraController = cameraController;
    _bulletController = bulletController;
    _config = config;
    _playerConfig = playerConfig;
}

void SlowMotionPlayer::Initialize() {
    _detector->EnemyAboutToBeKilled.Add(this, &SlowMotionPlayer::OnEnemyAboutToBeKilled);
    _detector->LastEnemyOnCheckpointAboutToBeKilled.Add(this, &SlowMotionPlayer::OnLastEnemyAboutToBeKilled);
    _levelsController->LevelSegmentUnloaded.Add(this, &SlowMotionPlayer::Stop);
    _pauseController->PauseStateChanged.Add(this, &SlowMotionPlayer::OnPauseStateChanged);
    _player.GunChanged.Add(this, &SlowMotionPlayer::OnGunChanged);
    // An actor that is there already is followed too (at the game's start none is: it spawns later), since the shots
    // of an actor nobody follows could never be slowed.
    _player.Start(*_playerSpawner);
}

void SlowMotionPlayer::Dispose() {
    _detector->EnemyAboutToBeKilled.RemoveAll(this);
    _detector->LastEnemyOnCheckpointAboutToBeKilled.RemoveAll(this);
    _levelsController->LevelSegmentUnloaded.RemoveAll(this);
    _pauseController->PauseStateChanged.RemoveAll(this);
    _player.Stop();
    // Comes after the handlers are removed, so nothing can start a new effect once this one has
    // been ended.
    Stop();
}

void SlowMotionPlayer::OnEnemyAboutToBeKilled(enemies::Zombie& zombie, enemies::ZombiePart& part,
                                              const player::Damage& damage) {
    if (_config->IsStartOnEveryEnemyDeath()) TryPlay(zombie, part, damage);
}

void SlowMotionPlayer::OnLastEnemyAboutToBeKilled(enemies::Zombie& zombie, enemies::ZombiePart& part,
                                                  const player::Damage& damage) {
    // The exact opposite of the switch in OnEnemyAboutToBeKilled, so a kill reported through both
    // events is tried by one handler only.
    if (!_config->IsStartOnEveryEnemyDeath() && _config->IsStartOnCheckpointComplete()) TryPlay(zombie, part, damage);
}

void SlowMotionPlayer::OnPauseStateChanged(bool isPaused) {
    if (!_playSequence) return;
    if (isPaused) {
        // Works by target: both phases create their sequence with this object as the target, so
        // whichever is running is held.
        Tween::Pause(this);
    } else {
        Tween::Resume(this);
    }
}

void SlowMotionPlayer::OnGunChanged(Ref<player::Weapon> previous) {
    // The old gun is let go first, so that its launches can't overwrite the data of the gun now
    // held. There is no previous one when the first gun arrives.
    if (previous) previous->Launcher().Launched.RemoveAll(this);
    if (_player.Gun()) _player.Gun()->Launcher().Launched.Add(this, &SlowMotionPlayer::OnLaunched);
}

void SlowMotionPlayer::OnLaunched(Vector3 origin, std::span<const Vector3> directions, float speed) {
    _gunLaunchData.Origin = origin;
    // Copied, because a span only views the caller's memory and the data is read after this call
    // has returned.
    _gunLaunchData.Directions.assign(directions.begin(), directions.end());
    _gunLaunchData.Speed = speed;
}

void SlowMotionPlayer::TryPlay(enemies::Zombie& zombie, enemies::ZombiePart& part, const player::Damage& damage) {
    const auto level = _levelsController->CurrentLevelConfig();
    // The level check is made here and not in Play, so a direct call of Play works on other levels
    // too.
    if (level && level->LevelType() == game::ELevelType::Sniper) Play(zombie, part, damage, *_playerConfig);
}

void SlowMotionPlayer::Play(enemies::Zombie&, enemies::ZombiePart& part, const player::Damage& damage,
                            const SlowMotionPlayerConfig& playerConfig) {
    if (_isPlaying) return;
    // A hit that is already due would need time to stand still, and with it the steps on which the sequence runs; a
    // kill before the gun has launched anything has no flight to follow. Neither starts.
    const float flightLeft = damage.DamageTime - Time::Now();
    if (flightLeft <= 0 || _gunLaunchData.Directions.empty() || !_player.Gun()) return;

    // Set before the event is raised, so a listener that asks IsPlaying gets true and one that
    // calls Play again is turned away.
    _isPlaying = true;
    PlayingStateChanged(true);
    Tween::Complete(this);
    Tween::Kill(this);
    // Stretches the game time left to the wanted real time: 0.3 game seconds over a
    // BulletFlyDuration of 3 give a scale of 0.1.
    _timeScale = flightLeft / playerConfig.BulletFlyDuration;
    _cameraController->RestoreFov();
    _timeScaleManager->ChangeTimeScale(_timeScale);
    PlayFlight(part, flightLeft, playerConfig.EffectDuration);
}

void SlowMotionPlayer::PlayFlight(Ref<enemies::ZombiePart> part, float duration, float effectDuration) {
    const Vector3 direction = Math::Normalized(_gunLaunchData.Directions.front());
    // Where the shot will be when the hit is due: at a speed of 100 with 0.3 seconds left, 30
    // units from the origin. The direction is normalized so that the speed alone sets the
    // distance.
    const Vector3 hitPoint = _gunLaunchData.Origin + direction * _gunLaunchData.Speed * duration;
    const Vector3 muzzle = _player.Gun()->FirePoint()->Position();

    _playSequence = Tween::Sequence(this).Clock(ETweenClock::Physics);
    // The bullet's tweens go in first and the camera's join them, with the same end point and
    // duration, so the two arrive together.
    _bulletController->AppendMovementTweens(_playSequence, muzzle, Math::LookRotation(hitPoint - muzzle), hitPoint,
                                            duration);
    _cameraController->JoinMovementTweens(_playSequence, hitPoint, duration, _config->HasCameraOffset());
    // The part and the duration are captured by value, since the callback runs long after this
    // call has ended.
    _playSequence.OnComplete([this, part, effectDuration] { PlayAfterHit(part, effectDuration); });
}

void SlowMotionPlayer::PlayAfterHit(Ref<enemies::ZombiePart> part, float duration) {
    // Replaces the finished flight, so OnPauseStateChanged still finds a sequence to pause in this
    // phase.
    _playSequence = Tween::Sequence(this).Clock(ETweenClock::Physics);
    _bulletController->AppendAfterHitMovementTweens(_playSequence, duration);
    // The return of time and the camera's turn share one duration, and EndEffect waits for the
    // whole sequence.
    _playSequence.Join(_timeScaleManager->RestoreTimeScale(duration))
        .Join(_cameraController->JoinLookAtTarget(part, duration))
        .OnComplete([this] { EndEffect(); });
}

void SlowMotionPlayer::EndEffect() {
    _bulletController->HideBullet();
    _cameraController->RestoreActorCameraParent();
    // Stop has already cleared the flag and raised the event, so listeners hear of the end once,
    // not twice.
    if (std::exchange(_isPlaying, false)) PlayingStateChanged(false);
    _playSequence = {};
}

void SlowMotionPlayer::Stop() {
    // Without a running effect nothing is touched, so a segment unloaded in normal play leaves the
    // time scale alone. Clearing the flag first also keeps EndEffect quiet if completing the
    // tweens below calls it.
    if (!std::exchange(_isPlaying, false)) return;
    PlayingStateChanged(false);
    // Completes, then kills: a flight completed here builds its after-hit phase, which the kill takes at once.
    Tween::Complete(this);
    // A stop in flight ends before the after-hit phase that would put them back, so the bullet and the camera are
    // put back here whichever phase was running.
    EndEffect();
    _timeScaleManager->RestoreTimeScale();
}

} // namespace ui
