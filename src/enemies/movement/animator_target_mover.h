#pragma once

#include "enemies/movement/target_mover.h"

namespace engine {
class Rigidbody;
} // namespace engine

namespace enemies {

class Zombie;

/// The ranges from which a mover draws its stride and its turning speed for each life.
class AnimatorTargetMovementConfig final : public Asset {
public:
    bool MoveOnlyByAnimationDirection() const { return _moveOnlyByAnimationDirection; }
    float GetSpeedFactor() const;
    /// Degrees a second.
    float GetTurnSpeed(bool canWalk) const;

    void Validate() const override;

private:
    Vector2 _speedFactorRange{1, 1};
    Vector2 _turnSpeedRange{100, 150};
    Vector2 _turnSpeedCrawlRange{100, 150};
    /// When false, each step is aimed at the target whichever way the body faces.
    bool _moveOnlyByAnimationDirection = true;

    ENGINE_ASSET(AnimatorTargetMovementConfig, (),
                 (_speedFactorRange, _turnSpeedRange, _turnSpeedCrawlRange, _moveOnlyByAnimationDirection))
};

/// Moves a zombie's body by the root motion of its clips, and turns it to its target.
class AnimatorTargetMover final : public TargetMover {
public:
    void Construct(Zombie& zombie);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAnimatorMove(Vector3 rootMotion);
    void OnZombieReborn();
    void OnZombieFell();
    /// The stride and turning speed of a life.
    void ApplyConfig(const AnimatorTargetMovementConfig& config);
    /// Turns towards the target by at most the turning speed.
    void UpdateRotation(float deltaTime);

    /// Level, since a zombie neither leans nor leaves its floor.
    Vector3 ToTarget() const;
    Quaternion GetTargetRotation() const;
    Vector3 AimedStep(Vector3 delta) const;

    Ref<AnimatorTargetMovementConfig> _config;
    bool _move = true;
    bool _rotate = true;
    Ref<Rigidbody> _rigidbody;
    Ref<Zombie> _zombie;
    float _turnSpeed = 150;
    float _speedFactor = 1;

    ENGINE_COMPONENT(AnimatorTargetMover, (TargetMover), (_config, _move, _rotate))
};

} // namespace enemies
