/*
 * Declares the actor's automatic travel through a level, its tuning asset and the installer that
 * binds the two. Travel starts from level events or from Move, runs as routines on the scene's
 * runner, and reports back through two events. Initialize and Dispose bracket its life: the first
 * subscribes, the second unsubscribes and stops the routines.
 */
#pragma once

#include "prelude.h"

#include <vector>

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace game {
class Checkpoint;
class FollowPoint;
class LevelSegment;
class LevelSegmentTransition;
class LevelsController;
} // namespace game

namespace player {

class ActorMoving;
class ActorRotating;

class ActorCheckpointMovingConfig final : public Asset {
public:
    /// Metres a second.
    float MovingSpeed() const { return _movingSpeed; }
    /// Degrees a second.
    float TurnSpeed() const { return _turnSpeed; }
    // In seconds, a floor for each leg: at 7 metres a second it governs legs shorter than 1.75
    // metres.
    float MinMoveDuration() const { return _minMoveDuration; }
    // In seconds, a floor for each timed turn: at 120 degrees a second it governs turns of less
    // than 30 degrees.
    float MinRotateDuration() const { return _minRotateDuration; }

    void Validate() const override;

private:
    float _movingSpeed = 7;
    float _turnSpeed = 120;
    float _minMoveDuration = 0.25f;
    float _minRotateDuration = 0.25f;

    ENGINE_ASSET(ActorCheckpointMovingConfig, (), (_movingSpeed, _turnSpeed, _minMoveDuration, _minRotateDuration))
};

/// Takes the actor through a level: from checkpoint to checkpoint, and through each segment's exit.
class ActorCheckpointMoving final : public Object, public IInitializable, public IDisposable {
public:
    /// True while the actor waits for an exit to open.
    Event<bool> TransitionChanged;
    /// The actor stands at a checkpoint's fire point.
    Event<game::FollowPoint&> LastPointAchieved;

    ActorCheckpointMoving(const ActorCheckpointMovingConfig& config, ActorMoving& actorMoving,
                          ActorRotating& actorRotating, game::LevelsController& levelsController,
                          foundation::SceneRoutinesRunner& routinesRunner);

    void Initialize() override;
    void Dispose() override;

    // Replaces the walk under way. LastPointAchieved is raised before this returns if immediate,
    // otherwise when the walk has ended.
    void Move(game::Checkpoint& checkpoint, bool immediately);

private:
    void OnLevelLoaded();
    void OnLevelSegmentLoaded(game::LevelSegment& segment);
    void OnLevelSegmentUnloaded(game::LevelSegment& segment);
    void OnCheckpointChanged(game::Checkpoint& checkpoint) { Move(checkpoint, false); }
    void OnLevelSegmentCompleted(game::LevelSegment& segment);

    void StopRoutines();
    void RunMoveRoutine(Routine walk);
    void TeleportToCheckpoint(game::Checkpoint& checkpoint);
    float TurnTime(Quaternion from, Quaternion to) const;

    // The routines take their arguments by value or as a Ref, because they go on after the caller
    // has returned.
    Routine WalkToCheckpointRoutine(Ref<game::Checkpoint> checkpoint);
    Routine TracePathRoutine(std::vector<Pose> path);
    // Returns before the point is reached; TracePathRoutine does the waiting for the distance.
    Routine BeginLegRoutine(Pose point);
    Routine TransitionRoutine(Ref<game::LevelSegmentTransition> transition);
    Routine MoveAfterTransitionCompleteRoutine(Ref<game::LevelSegment> segment);

    // This and the references below are not owned and must outlive the object.
    const ActorCheckpointMovingConfig& _config;
    ActorMoving& _actorMoving;
    ActorRotating& _actorRotating;
    game::LevelsController& _levelsController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    RoutineHandle _movingRoutine;
    // Tested by MoveAfterTransitionCompleteRoutine: while it is running, the walk into the next
    // segment is held back.
    RoutineHandle _transitionRoutine;
    RoutineHandle _afterTransitionRoutine;
    /// False from a level's load until its first segment.
    bool _isInLevel = false;
};

class ActorCheckpointMovingComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    // InstallBindings passes the config on to an object that keeps a reference to it.
    void Validate() const override { Require(_config, "_config is missing"); }

private:
    Ref<ActorCheckpointMovingConfig> _config;

    ENGINE_COMPONENT(ActorCheckpointMovingComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace player
