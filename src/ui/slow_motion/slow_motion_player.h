#pragma once

#include <span>

#include "engine/tween/tween.h"
#include "prelude.h"
#include "ui/hud/player_gun_follower.h"

namespace foundation {
class GlobalTimeScaleManager;
} // namespace foundation

namespace game {
class GamePauseController;
class LevelsController;
} // namespace game

namespace player {
struct Damage;
} // namespace player

namespace enemies {
class Zombie;
class ZombiePart;
} // namespace enemies

namespace ui {

class CheckpointLastEnemyDeathDetector;
class SlowMotionBulletController;
class SlowMotionCameraController;
class SlowMotionConfig;
class SlowMotionPlayerConfig;

struct GunLaunchData {
    Vector3 Origin{0};
    std::vector<Vector3> Directions;
    float Speed = 0;
};

/// The bullet camera of sniper levels: it slows time and rides along with the shot that ends a checkpoint.
class SlowMotionPlayer final : public Object, public IInitializable, public IDisposable {
public:
    /// Raised inside the call that fires the killing shot, and again when all is back to normal.
    Event<bool> PlayingStateChanged;

    void Construct(foundation::GlobalTimeScaleManager& timeScaleManager, game::LevelsController& levelsController,
                   game::GamePauseController& pauseController, game::PlayerSpawner& playerSpawner,
                   CheckpointLastEnemyDeathDetector& detector, SlowMotionCameraController& cameraController,
                   SlowMotionBulletController& bulletController, SlowMotionConfig& config,
                   SlowMotionPlayerConfig& playerConfig);
    void Initialize() override;
    void Dispose() override;

    bool IsPlaying() const { return _isPlaying; }
    /// Rides along with the hit, unless a slow motion is playing already.
    void Play(enemies::Zombie& zombie, enemies::ZombiePart& part, const player::Damage& damage,
              const SlowMotionPlayerConfig& playerConfig);
    /// Time, the bullet and the camera are put back at once.
    void Stop();

private:
    void OnEnemyAboutToBeKilled(enemies::Zombie& zombie, enemies::ZombiePart& part, const player::Damage& damage);
    void OnLastEnemyAboutToBeKilled(enemies::Zombie& zombie, enemies::ZombiePart& part, const player::Damage& damage);
    void OnPauseStateChanged(bool isPaused);
    void OnGunChanged(Ref<player::Weapon> previous);
    void OnLaunched(Vector3 origin, std::span<const Vector3> directions, float speed);

    void TryPlay(enemies::Zombie& zombie, enemies::ZombiePart& part, const player::Damage& damage);
    /// Game seconds, both.
    void PlayFlight(Ref<enemies::ZombiePart> part, float duration, float effectDuration);
    void PlayAfterHit(Ref<enemies::ZombiePart> part, float duration);
    void EndEffect();

    Ref<foundation::GlobalTimeScaleManager> _timeScaleManager;
    Ref<game::LevelsController> _levelsController;
    Ref<game::GamePauseController> _pauseController;
    Ref<game::PlayerSpawner> _playerSpawner;
    Ref<CheckpointLastEnemyDeathDetector> _detector;
    Ref<SlowMotionCameraController> _cameraController;
    Ref<SlowMotionBulletController> _bulletController;
    Ref<SlowMotionConfig> _config;
    Ref<SlowMotionPlayerConfig> _playerConfig;
    PlayerGunFollower _player;
    GunLaunchData _gunLaunchData;
    /// The phase now running.
    Tween _playSequence;
    float _timeScale = 1;
    bool _isPlaying = false;
};

} // namespace ui
