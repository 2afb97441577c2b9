/*
 * Runs a boss presentation as one tween sequence, from the activator's signal until the fight
 * resumes. Loaded segments lead to checkpoints, and checkpoints to the zombie counter that fills
 * the list of zombies to be stopped and frightened. An activation sets the target, hangs the
 * camera on a carrier transform, fits the curve and then queues delays, callbacks and two flights.
 * The target, the list, the carrier and the sequence are shared between the event handlers and the
 * queued callbacks, so unloading a segment has to unwind them together.
 */
#include "enemies/boss/boss_presentation_controller.h"

#include "enemies/boss/boss_presentation_activator_controller.h"
#include "enemies/boss/boss_presentation_data.h"
#include "enemies/boss/boss_presentation_point.h"
#include "enemies/zombie/zombie.h"
#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/flow/player_spawner.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/actor/arms_actor.h"
#include "player/camera/actor_camera.h"

namespace enemies {

BossPresentationController::BossPresentationController(BossPresentationConfig& config,
                                                       BossPresentationMovementConfig& movementConfig,
                                                       BossPresentationActivatorController& activatorController,
                                                       game::LevelsController& levelsController,
                                                       game::PlayerSpawner& playerSpawner)
    : _config(config),
      _movementConfig(movementConfig),
      _activatorController(activatorController),
      _levelsController(levelsController),
      _playerSpawner(playerSpawner) {}

// Checkpoints are reached only through LevelSegmentLoaded, so a segment is followed only if it
// loads after this has run.
void BossPresentationController::Initialize() {
    _activatorController.Activated.Add(this, &BossPresentationController::OnActivated);
    _levelsController.LevelSegmentLoaded.Add(this, &BossPresentationController::OnLevelSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &BossPresentationController::OnLevelSegmentUnloaded);
}

void BossPresentationController::SetActiveState(bool isActive) {
    // Stored before the event is raised, so a handler that asks IsActive sees the new state.
    _isActive = isActive;
    ActiveStateChanged(isActive);
}

void BossPresentationController::OnLevelSegmentLoaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.Add(this, &BossPresentationController::OnCheckpointChanged);
}

void BossPresentationController::OnLevelSegmentUnloaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.RemoveAll(this);
    SetTarget(nullptr);
    // The checkpoint's zombies go with the level, and a presentation cut short by it must still give the camera back
    // and end: the sequence would otherwise stir zombies that are back in their pools, and fly a camera the next
    // level needs.
    _activeZombies.clear();
    if (!_sequence) return;
    _sequence.Kill();
    // Needed even if Begin has not run yet, because OnActivated attaches the camera to the carrier
    // before the first delay starts.
    GetActorCamera().ResetParent(false);
    // A sequence killed during DelayBeforeActivate never announced a start, so no end is announced
    // for it either.
    if (_isActive) SetActiveState(false);
}

void BossPresentationController::OnCheckpointChanged(game::Checkpoint& checkpoint) {
    // The list holds the zombies of the current checkpoint only; the new counter's events fill it
    // again.
    _activeZombies.clear();
    game::ZombieCounter& counter = checkpoint.GetZombieCounter();
    counter.ZombieAdded.Add(this, &BossPresentationController::OnZombieAdded);
    counter.ZombieRemoved.Add(this, [this](Zombie& zombie) { std::erase(_activeZombies, &zombie); });
}

void BossPresentationController::OnZombieAdded(Zombie& zombie) {
    // A zombie that joins during a presentation may have missed SetScreaming(true), so it is
    // frightened here. Being in the list, it is calmed by End with the rest.
    if (_isActive) zombie.SetAfraid(true);
    _activeZombies.emplace_back(zombie);
}

void BossPresentationController::OnActivated(Zombie& target, BossPresentationPoint& point, game::FollowPoint&) {
    // Must come before PrepareCameraAndPath, which reads the target's position, and before the
    // queued callbacks, which make it scream.
    SetTarget(target);
    if (_config.IsRepresentIfLose()) {
        // SetTarget(nullptr) removes this handler when the segment unloads, so a boss that is
        // still alive by then leaves its count unchanged.
        target.Died.Add(this, &BossPresentationController::OnTargetDied);
    } else {
        BossPresentationData::MarkPresentationAsCompleted(target.ZombieId());
    }

    // The point's own config wins over the shared one, and the choice holds for all delays and
    // both flights.
    const BossPresentationMovementConfig& movement = point.MovementConfig() ? *point.MovementConfig() : _movementConfig;
    PrepareCameraAndPath(point, movement);
    // One presentation at a time: two sequences would fly the one camera at once.
    _sequence.Kill();
    // With the default delays and two flights of 1 second, Begin runs at 0, the scream starts at
    // 2.5, the camera arrives at 3.5, leaves at 6 and is back at 7, where End runs.
    _sequence = Tween::Sequence(this);
    _sequence.AppendInterval(movement.DelayBeforeActivate()).AppendCallback([this] { Begin(); });
    _sequence.AppendInterval(movement.DelayBeforeMove()).AppendCallback([this] { SetScreaming(true); });
    // Measured after PrepareCameraAndPath, which may have moved the curve's first point. Both
    // flights use this one length.
    const float length = point.GetApproximateLength();
    AppendFlight(point, movement.GetMovementDuration(length), movement.IsMoveByWholePath(),
                 movement.IsRotateByWholePath(), 0, 1);
    _sequence.AppendInterval(movement.DelayBeforeBack());
    // The same curve run from 1 to 0, which brings the carrier back to the curve's start.
    AppendFlight(point, movement.GetMovementBackDuration(length), movement.IsMoveBackByWholePath(),
                 movement.IsRotateBackByWholePath(), 1, 0);
    _sequence.AppendCallback([this] { GetActorCamera().ResetParent(false); });
    _sequence.AppendInterval(movement.DelayBeforeDeactivate()).AppendCallback([this] { End(); });
}

void BossPresentationController::OnTargetDied(Zombie& target) {
    // The target itself is kept, since End still has to reach it through SetScreaming.
    target.Died.RemoveAll(this);
    BossPresentationData::MarkPresentationAsCompleted(target.ZombieId());
}

void BossPresentationController::SetTarget(Ref<Zombie> target) {
    // Dropping the handler from the old target first means that at most one zombie reports its
    // death here.
    if (_targetZombie) _targetZombie->Died.RemoveAll(this);
    _targetZombie = target;
}

void BossPresentationController::PrepareCameraAndPath(BossPresentationPoint& point,
                                                      const BossPresentationMovementConfig& movement) {
    player::ActorCamera& camera = GetActorCamera();
    // Read before the camera is attached, because the carrier and the curve are both fitted to
    // where the eye is now.
    const Pose eye{camera.Position(), camera.Rotation()};
    // Created on first use and kept for later presentations.
    if (!_presentationPoint) _presentationPoint = GameObject::Create("BossPresentationPoint").GetTransform();
    // The carrier is placed before the camera hangs on it, so this move does not drag the camera
    // along.
    _presentationPoint->SetPose(eye.position, eye.rotation);
    camera.SetParent(_presentationPoint, false, true);
    // The height shift precedes the edits of single points, so the first point is set to the eye's
    // pose after the curve has moved, not before.
    if (movement.IsChangeYPositionForWholePath()) point.ChangeYPositionOfPath(eye.position);
    if (movement.IsChangeFirstPointPositionAndRotation()) {
        point.ChangeFirstPointPositionAndRotation(eye.position, eye.rotation);
    }
    if (movement.IsChangeLastPointRotation()) point.ChangeLastPointForward(_targetZombie->Position(), true, true);
}

void BossPresentationController::AppendFlight(BossPresentationPoint& point, float duration, bool isMoveByWholePath,
                                              bool isRotateByWholePath, float start, float finish) {
    if (isMoveByWholePath && isRotateByWholePath) {
        _sequence.Append(point.MoveAndRotateByPath(*_presentationPoint, start, finish, duration));
        return;
    }
    // Taken now, while the sequence is being built, so the path must already be fitted. A straight
    // tween ignores `start` and leaves from wherever the carrier is.
    const Pose end = point.GetPoint(finish);
    _sequence.Append(isMoveByWholePath ? point.MoveByPath(*_presentationPoint, start, finish, duration)
                                       : Tween::Position(_presentationPoint, end.position, duration));
    // Joined rather than appended, so that turning runs alongside the move instead of after it.
    _sequence.Join(isRotateByWholePath ? point.RotateByPath(*_presentationPoint, start, finish, duration)
                                       : Tween::Rotation(_presentationPoint, end.rotation, duration));
}

void BossPresentationController::Begin() {
    SetZombiesActive(false);
    SetActiveState(true);
}

// Undoes Begin and SetScreaming(true); listeners hear of the end last, when the zombies are
// already active and calm.
void BossPresentationController::End() {
    SetZombiesActive(true);
    SetScreaming(false);
    SetActiveState(false);
}

void BossPresentationController::SetZombiesActive(bool isActive) {
    for (const auto& zombie : _activeZombies) zombie->SetActive(isActive);
}

void BossPresentationController::SetScreaming(bool isScreaming) {
    _targetZombie->SetScreaming(isScreaming);
    for (const auto& zombie : _activeZombies) {
        // The boss may be in the list as well, and must not be told to cower while it screams.
        if (zombie != _targetZombie) zombie->SetAfraid(isScreaming);
    }
}

// Looked up on each call instead of being held, so it follows the actor that the spawner gives at
// that moment. There must be an actor, as the result is dereferenced.
player::ActorCamera& BossPresentationController::GetActorCamera() const {
    return _playerSpawner.Actor()->GetActorCamera();
}

} // namespace enemies
