#pragma once

#include "enemies/boss/boss_presentation_config.h"
#include "engine/tween/tween.h"

namespace game {
class Checkpoint;
class FollowPoint;
class LevelSegment;
class LevelsController;
class PlayerSpawner;
} // namespace game

namespace player {
class ActorCamera;
} // namespace player

namespace enemies {

class BossPresentationActivatorController;
class BossPresentationPoint;
class Zombie;

/// Stops the fight, flies the camera to a screaming boss and back, and lets the fight go on.
class BossPresentationController final : public Object, public IInitializable {
public:
    Event<bool> ActiveStateChanged;

    BossPresentationController(BossPresentationConfig& config, BossPresentationMovementConfig& movementConfig,
                               BossPresentationActivatorController& activatorController,
                               game::LevelsController& levelsController, game::PlayerSpawner& playerSpawner);

    void Initialize() override;

    bool IsActive() const { return _isActive; }
    void SetActiveState(bool isActive);

private:
    void OnLevelSegmentLoaded(game::LevelSegment& segment);
    void OnLevelSegmentUnloaded(game::LevelSegment& segment);
    void OnCheckpointChanged(game::Checkpoint& checkpoint);
    void OnZombieAdded(Zombie& zombie);
    void OnActivated(Zombie& target, BossPresentationPoint& point, game::FollowPoint& followPoint);
    void OnTargetDied(Zombie& target);

    void SetTarget(Ref<Zombie> target);
    void PrepareCameraAndPath(BossPresentationPoint& point, const BossPresentationMovementConfig& movement);
    /// What does not follow the whole path goes straight to its end.
    void AppendFlight(BossPresentationPoint& point, float duration, bool isMoveByWholePath, bool isRotateByWholePath,
                      float start, float finish);
    void Begin();
    void End();
    void SetZombiesActive(bool isActive);
    /// The boss screams and the others cower.
    void SetScreaming(bool isScreaming);
    player::ActorCamera& GetActorCamera() const;

    BossPresentationConfig& _config;
    BossPresentationMovementConfig& _movementConfig;
    BossPresentationActivatorController& _activatorController;
    game::LevelsController& _levelsController;
    game::PlayerSpawner& _playerSpawner;
    std::vector<Ref<Zombie>> _activeZombies;
    Ref<Zombie> _targetZombie;
    /// Carries the camera during the flight.
    Ref<Transform> _presentationPoint;
    Tween _sequence;
    bool _isActive = false;
};

} // namespace enemies
