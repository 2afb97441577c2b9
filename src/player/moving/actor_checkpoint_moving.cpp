/*
 * Walks or teleports the actor in answer to the events of the levels controller and its segments.
 * The first segment after a level's load places the actor at once; for a later one the actor waits
 * until the exit walk and the transition are over, then walks to the current checkpoint. Three
 * routine handles carry this state: the walk, the transition and the wait for it. ActorMoving and
 * ActorRotating do the actual sliding and turning, and a walk is a chain of legs handed to them.
 */
#include "player/moving/actor_checkpoint_moving.h"

#include "foundation/routines/routines_runner.h"
#include "game/checkpoints/checkpoint.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "game/segments/level_segment_transition.h"
#include "game/slots/follow_point.h"
#include "player/moving/actor_moving.h"
#include "player/moving/actor_rotating.h"

namespace player {

namespace {

/// The next leg begins this near a point, which cuts the corner.
constexpr float CORNER_RADIUS = 1;

/// Turns each point of the level to face the next; the last faces as it was authored.
std::vector<Pose> PathThrough(const std::vector<Ref<Transform>>& points) {
    // Writes to the level's own transforms. Comparing index + 1 keeps an empty list from wrapping
    // size() - 1 round to a huge number.
    for (size_t index = 0; index + 1 < points.size(); ++index)
        points[index]->SetForward(Math::Normalized(points[index + 1]->Position() - points[index]->Position()));
    // Copied after the turning, so that the poses hold the new facings and the walk no longer
    // depends on the transforms.
    std::vector<Pose> path;
    for (const Ref<Transform>& point : points) path.push_back({point->Position(), point->Rotation()});
    return path;
}

} // namespace

ENGINE_REGISTER(ActorCheckpointMovingConfig)
ENGINE_REGISTER(ActorCheckpointMovingComponentInstaller)

void ActorCheckpointMovingConfig::Validate() const {
    Require(_movingSpeed > 0 && _turnSpeed > 0, "without _movingSpeed and _turnSpeed the actor never arrives");
}

ActorCheckpointMoving::ActorCheckpointMoving(const ActorCheckpointMovingConfig& config, ActorMoving& actorMoving,
                                             ActorRotating& actorRotating, game::LevelsController& levelsController,
                                             foundation::SceneRoutinesRunner& routinesRunner)
    : _config(config),
      _actorMoving(actorMoving),
      _actorRotating(actorRotating),
      _levelsController(levelsController),
      _routinesRunner(routinesRunner) {}

void ActorCheckpointMoving::Initialize() {
    _levelsController.LevelLoaded.Add(this, &ActorCheckpointMoving::OnLevelLoaded);
    _levelsController.LevelSegmentLoaded.Add(this, &ActorCheckpointMoving::OnLevelSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &ActorCheckpointMoving::OnLevelSegmentUnloaded);
}

void ActorCheckpointMoving::Dispose() {
    _levelsController.LevelLoaded.RemoveAll(this);
    _levelsController.LevelSegmentLoaded.RemoveAll(this);
    _levelsController.LevelSegmentUnloaded.RemoveAll(this);
    // The routines use this object, so they must not outlive it in the runner.
    StopRoutines();
}

void ActorCheckpointMoving::Move(game::Checkpoint& checkpoint, bool immediately) {
    if (immediately) {
        TeleportToCheckpoint(checkpoint);
    } else {
        RunMoveRoutine(WalkToCheckpointRoutine(checkpoint));
    }
}

void ActorCheckpointMoving::OnLevelLoaded() {
    StopRoutines();
    // Makes the next segment to load count as the level's first, which teleports instead of
    // walking.
    _isInLevel = false;
}

void ActorCheckpointMoving::OnLevelSegmentLoaded(game::LevelSegment& segment) {
    segment.Completed.Add(this, &ActorCheckpointMoving::OnLevelSegmentCompleted);
    segment.CheckpointChanged.Add(this, &ActorCheckpointMoving::OnCheckpointChanged);
    // The exchange marks the level as entered in the same step, so only one segment per level
    // takes this branch.
    if (!std::exchange(_isInLevel, true)) return TeleportToCheckpoint(*segment.CurrentCheckpoint());

    _afterTransitionRoutine.Stop();
    _afterTransitionRoutine = _routinesRunner.StartRoutine(MoveAfterTransitionCompleteRoutine(segment));
}

void ActorCheckpointMoving::OnLevelSegmentUnloaded(game::LevelSegment& segment) {
    segment.Completed.RemoveAll(this);
    segment.CheckpointChanged.RemoveAll(this);
    // The walks read the segment's checkpoints and its transition, which go with it: they stop here rather than at
    // the next level's load, which comes after the level has been cleared.
    StopRoutines();
}

void ActorCheckpointMoving::OnLevelSegmentCompleted(game::LevelSegment& segment) {
    _transitionRoutine.Stop();
    // Without a transition the handle stays empty, and the wait for the next segment ends after
    // its one frame.
    if (segment.Transition())
        _transitionRoutine = _routinesRunner.StartRoutine(TransitionRoutine(segment.Transition()));
}

void ActorCheckpointMoving::StopRoutines() {
    _movingRoutine.Stop();
    _transitionRoutine.Stop();
    _afterTransitionRoutine.Stop();
}

void ActorCheckpointMoving::RunMoveRoutine(Routine walk) {
    // One walk at a time. Stopping it ends only the chain of legs: a slide already given to
    // ActorMoving goes on until another Move replaces it.
    _movingRoutine.Stop();
    _movingRoutine = _routinesRunner.StartRoutine(std::move(walk));
}

void ActorCheckpointMoving::TeleportToCheckpoint(game::Checkpoint& checkpoint) {
    _movingRoutine.Stop();
    game::FollowPoint& point = checkpoint.FirePlayerPosition();
    // Move with no duration also ends a slide under way, which would otherwise pull the actor back
    // from the checkpoint on its next step.
    _actorMoving.Move(point.GetPointPosition(), 0);
    _actorRotating.Rotate(point.Rotation());
    LastPointAchieved(point);
}

float ActorCheckpointMoving::TurnTime(Quaternion from, Quaternion to) const {
    // At 120 degrees a second a turn of 90 takes 0.75 seconds; one of 12 would take 0.1 and is
    // raised to the minimum, 0.25 by default.
    return Math::Max(Math::Angle(from, to) / _config.TurnSpeed(), _config.MinRotateDuration());
}

Routine ActorCheckpointMoving::WalkToCheckpointRoutine(Ref<game::Checkpoint> checkpoint) {
    co_await TracePathRoutine(PathThrough(checkpoint->PlayerPoints()));
    LastPointAchieved(checkpoint->FirePlayerPosition());
}

Routine ActorCheckpointMoving::TracePathRoutine(std::vector<Pose> path) {
    for (const Pose& point : path) {
        co_await BeginLegRoutine(point);
        // The next leg's Move then replaces the rest of this slide.
        co_await WaitUntil([&] { return Math::Distance(_actorMoving.Position(), point.position) <= CORNER_RADIUS; });
    }
    // The last point also passes the radius test early, so the walk waits here until both the
    // slide and the turn have ended.
    co_await WaitWhile([this] { return _actorMoving.IsRunning() || _actorRotating.IsRotating(); });
}

/// Sets off, looking the way it goes if there is time. Ends as the turn to the point's own facing begins.
Routine ActorCheckpointMoving::BeginLegRoutine(Pose point) {
    const Vector3 way = point.position - _actorMoving.Position();
    const float moveTime = Math::Max(Math::Length(way) / _config.MovingSpeed(), _config.MinMoveDuration());
    _actorMoving.Move(point.position, moveTime);

    // First taken as one direct turn to the point's facing, which stands if the leg is too short
    // or has no direction to look along.
    float turnTime = TurnTime(_actorRotating.LookRotation(), point.rotation);
    if (way != Math::Zero && moveTime >= turnTime) {
        const Quaternion travel = Math::LookRotation(way);
        _actorRotating.Rotate(travel, TurnTime(_actorRotating.LookRotation(), travel));
        turnTime = TurnTime(travel, point.rotation);
        // For 14 metres at 7 a second the move takes 2 seconds. If the final turn is 60 degrees it
        // needs 0.5, so the actor looks along the way for 1.5 seconds and finishes turning on
        // arrival.
        if (moveTime > turnTime) co_await Seconds(moveTime - turnTime);
    }
    _actorRotating.Rotate(point.rotation, turnTime);
}

Routine ActorCheckpointMoving::TransitionRoutine(Ref<game::LevelSegmentTransition> transition) {
    // Runs under _movingRoutine instead of being awaited directly, so that StopRoutines or a newer
    // move can end it.
    RunMoveRoutine(TracePathRoutine(PathThrough(transition->PlayerPoints())));
    co_await WaitWhile([this] { return static_cast<bool>(_movingRoutine); });
    // Raised before Open, so listeners know of the wait before the exit starts to open.
    TransitionChanged(true);
    transition->Open();
    co_await WaitUntil([&] { return transition->IsEnded(); });
    TransitionChanged(false);
}

Routine ActorCheckpointMoving::MoveAfterTransitionCompleteRoutine(Ref<game::LevelSegment> segment) {
    // A segment that is ready at once may be announced before the completion of the last one has reached us.
    co_await NextFrame();
    co_await WaitWhile([this] { return static_cast<bool>(_transitionRoutine); });
    // The checkpoint is read only now, so a change made during the wait counts.
    Move(*segment->CurrentCheckpoint(), false);
}

void ActorCheckpointMovingComponentInstaller::InstallBindings(Container& container) {
    // Bound under its interfaces as well, since it does nothing by itself until Initialize has
    // subscribed it to the level's events.
    container.Bind<ActorCheckpointMoving>().AsInterfacesAndSelf().With(_config).Eager();
}

} // namespace player
