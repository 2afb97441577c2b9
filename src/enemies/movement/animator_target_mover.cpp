#include "enemies/movement/animator_target_mover.h"

#include "enemies/zombie/zombie.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"

namespace enemies {
namespace {

/// Degrees a second at which a runner's turning circle fits inside an arrival radius.
constexpr float LEAST_FREE_TURN_SPEED = 400;

} // namespace

ENGINE_REGISTER(AnimatorTargetMovementConfig)
ENGINE_REGISTER(AnimatorTargetMover)

float AnimatorTargetMovementConfig::GetSpeedFactor() const { return Random::Range(_speedFactorRange); }

float AnimatorTargetMovementConfig::GetTurnSpeed(bool canWalk) const {
    return Random::Range(canWalk ? _turnSpeedRange : _turnSpeedCrawlRange);
}

void AnimatorTargetMovementConfig::Validate() const {
    Require(_speedFactorRange.x > 0 && _turnSpeedRange.x > 0 && _turnSpeedCrawlRange.x > 0, "speeds must be above 0");
    Require(!_moveOnlyByAnimationDirection || _turnSpeedRange.x >= LEAST_FREE_TURN_SPEED,
            "a zombie that only moves the way it faces circles its target unless it turns 400 degrees a second");
}

void AnimatorTargetMover::Construct(Zombie& zombie) {
    _zombie = zombie;
    // Heard from injection on, not only from the first frame: a new zombie is reborn by its factory before its first
    // frame, and would walk its first life without its drawn speed and turn.
    zombie.Reborn.Add(this, &AnimatorTargetMover::OnZombieReborn);
    zombie.Fell.Add(this, &AnimatorTargetMover::OnZombieFell);
}

void AnimatorTargetMover::Validate() const {
    Require(_config, "the config is missing");
    Require(GetComponent<Animator>() && GetComponentInParent<Rigidbody>(),
            "a mover needs an Animator beside it and a Rigidbody on or above its object");
}

void AnimatorTargetMover::OnCreate() {
    _rigidbody = GetComponentInParent<Rigidbody>();
    GetComponent<Animator>()->Moved.Add(this, &AnimatorTargetMover::OnAnimatorMove);
}

void AnimatorTargetMover::OnPhysicsStep() {
    if (IsTargetSet()) UpdateRotation(Time::Delta());
}

void AnimatorTargetMover::UpdateRotation(float deltaTime) {
    if (!_rotate) return;
    const Quaternion current = _rigidbody->Rotation();
    const Quaternion target = GetTargetRotation();
    if (Math::Approximately(current, target)) return;
    _rigidbody->MoveRotation(Math::RotateTowards(current, target, _turnSpeed * deltaTime));
}

void AnimatorTargetMover::OnAnimatorMove(Vector3 rootMotion) {
    if (!_move || !IsTargetSet() || CurrentMode() == Mode::Exact) return;
    const Vector3 delta = rootMotion * _speedFactor;
    const Vector3 step = _config->MoveOnlyByAnimationDirection() ? delta : AimedStep(delta);
    _rigidbody->MovePosition(_rigidbody->Position() + step);
}

void AnimatorTargetMover::OnZombieReborn() { ApplyConfig(*_config); }

void AnimatorTargetMover::ApplyConfig(const AnimatorTargetMovementConfig& config) {
    _speedFactor = config.GetSpeedFactor();
    _turnSpeed = config.GetTurnSpeed(_zombie->CanWalk());
}

void AnimatorTargetMover::OnZombieFell() { _turnSpeed = _config->GetTurnSpeed(false); }

// Level, where the target lies along the full line: our physics moves a body to a position without holding its frozen
// height, so the step is kept level as the frozen axis would keep it, and the turn faces the level heading that the
// frozen pitch and roll leave of a full look.
Vector3 AnimatorTargetMover::ToTarget() const {
    return Math::ProjectOnPlane(CurrentTargetPosition() - _zombie->CurrentPosition(), Math::Up);
}

Quaternion AnimatorTargetMover::GetTargetRotation() const {
    const bool facesTarget = CurrentMode() == Mode::Towards && CurrentTargetPosition() != Math::Zero;
    return facesTarget ? Math::LookRotation(ToTarget()) : CurrentTargetRotation();
}

// A clip that moves sideways keeps its angle to the line to the target.
Vector3 AnimatorTargetMover::AimedStep(Vector3 delta) const {
    const Vector3 toTarget = ToTarget();
    const float length = Math::Length(delta);
    if (Math::Length(toTarget) <= length) return toTarget;
    return Math::Normalized(Math::FromToRotation(_zombie->CurrentForward(), delta) * toTarget) * length;
}

} // namespace enemies
