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
    _player.Start(*_playerSpawner);
}

void SlowMotionPlayer::OnEnemyAboutToBeKilled(enemies::Zombie&, enemies::ZombiePart& part,
                                              const player::Damage& damage) {
    if (_config->IsStartOnEveryEnemyDeath()) TryPlay(part, damage);
}

void SlowMotionPlayer::OnLastEnemyAboutToBeKilled(enemies::Zombie&, enemies::ZombiePart& part,
                                                  const player::Damage& damage) {
    if (!_config->IsStartOnEveryEnemyDeath() && _config->IsStartOnCheckpointComplete()) TryPlay(part, damage);
}

void SlowMotionPlayer::OnPauseStateChanged(bool isPaused) {
    if (isPaused) {
        Tween::Pause(this);
    } else {
        Tween::Resume(this);
    }
}

void SlowMotionPlayer::OnGunChanged(Ref<player::Weapon> previous) {
    if (previous) previous->Launcher().Launched.RemoveAll(this);
    if (_player.Gun()) _player.Gun()->Launcher().Launched.Add(this, &SlowMotionPlayer::OnLaunched);
}

void SlowMotionPlayer::OnLaunched(Vector3 origin, std::span<const Vector3> directions, float speed) {
    _gunLaunchData.Origin = origin;
    _gunLaunchData.Directions.assign(directions.begin(), directions.end());
    _gunLaunchData.Speed = speed;
}

void SlowMotionPlayer::TryPlay(enemies::ZombiePart& part, const player::Damage& damage) {
    const auto level = _levelsController->CurrentLevelConfig();
    if (_isPlaying || !level || level->LevelType() != game::ELevelType::Sniper) return;
    // A hit that is already due would need time to stand still, and with it the steps on which the sequence runs.
    const float flightLeft = damage.DamageTime - Time::Now();
    if (flightLeft <= 0 || _gunLaunchData.Directions.empty() || !_player.Gun()) return;

    _isPlaying = true;
    PlayingStateChanged(true);
    _cameraController->RestoreFov();
    _timeScaleManager->ChangeTimeScale(flightLeft / _playerConfig->BulletFlyDuration);
    PlayFlight(part, flightLeft);
}

void SlowMotionPlayer::PlayFlight(Ref<enemies::ZombiePart> part, float duration) {
    const Vector3 direction = Math::Normalized(_gunLaunchData.Directions.front());
    const Vector3 hitPoint = _gunLaunchData.Origin + direction * _gunLaunchData.Speed * duration;
    const Vector3 muzzle = _player.Gun()->FirePoint()->Position();

    const Tween flight = Tween::Sequence(this).Clock(ETweenClock::Physics);
    _bulletController->AppendMovementTweens(flight, muzzle, Math::LookRotation(hitPoint - muzzle), hitPoint, duration);
    _cameraController->JoinMovementTweens(flight, hitPoint, duration, _config->HasCameraOffset());
    flight.OnComplete([this, part] { PlayAfterHit(part); });
}

void SlowMotionPlayer::PlayAfterHit(Ref<enemies::ZombiePart> part) {
    const float duration = _playerConfig->EffectDuration;
    const Tween afterHit = Tween::Sequence(this).Clock(ETweenClock::Physics);
    _bulletController->AppendAfterHitMovementTweens(afterHit, duration);
    afterHit.Join(_timeScaleManager->RestoreTimeScale(duration))
        .Join(_cameraController->JoinLookAtTarget(part, duration))
        .OnComplete([this] { Stop(); });
}

void SlowMotionPlayer::Stop() {
    if (!std::exchange(_isPlaying, false)) return;
    Tween::Kill(this);
    _timeScaleManager->RestoreTimeScale();
    _bulletController->HideBullet();
    _cameraController->RestoreActorCameraParent();
    PlayingStateChanged(false);
}

} // namespace ui
