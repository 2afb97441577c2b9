/*
 * Runs a segment through its checkpoints one at a time and raises Completed after the last.
 * Initialize gathers them, switches them off and makes the first current; completing one moves on
 * to the next and activates it. CheckpointChanged is raised before that activation, which lets the
 * loader start filling the checkpoint first. The installer binds the segment, its graph and the
 * helpers that work on them into one container.
 */
#include "game/segments/level_segment.h"

#include "engine/inject/context.h"
#include "foundation/routines/routines_runner.h"
#include "game/checkpoints/checkpoint.h"
#include "game/segments/level_segment_graph.h"
#include "game/segments/level_segment_loader.h"
#include "game/segments/level_segment_path_graph_scanner.h"
#include "game/segments/level_segment_transition.h"
#include "game/segments/segment_layout_rules.h"

namespace game {

ENGINE_REGISTER(LevelSegment)
ENGINE_REGISTER(LevelSegmentComponentInstaller)

void LevelSegment::Initialize() {
    _checkpoints = GetComponentsInChildren<Checkpoint>();
    for (const Ref<Checkpoint>& checkpoint : _checkpoints) checkpoint->SetActive(false);
    SetCurrentCheckpointIndex(0);
    _currentCheckpoint->Initialized.Add(this, &LevelSegment::OnCheckpointInitialized);
    // The event may have been raised before the subscription, so the state is asked as well.
    if (_currentCheckpoint->IsInitialized()) OnCheckpointInitialized();
}

void LevelSegment::Validate() const {
    Require(GetComponent<ObjectContext>() && GetComponent<LevelSegmentComponentInstaller>(),
            "a segment needs an ObjectContext and a LevelSegmentComponentInstaller");
    Require(GetComponentInChildren<Checkpoint>(), "a segment needs an active checkpoint");
}

void LevelSegment::SetActive(bool isActive) {
    // Nothing is current before Initialize, and OnDisable comes through here too.
    if (_currentCheckpoint) _currentCheckpoint->SetActive(isActive);
}

void LevelSegment::SetCurrentCheckpointIndex(int index) {
    // With no checkpoints even index 0 is refused.
    if (index < 0 || index >= std::ssize(_checkpoints)) {
        throw std::invalid_argument(
            fmt::format("Invalid checkpoint index {}: index should be in range between 0 ", index));
    }
    if (_currentCheckpoint) _currentCheckpoint->Completed.Remove(this, &LevelSegment::OnCheckpointCompleted);
    _currentCheckpointIndex = index;
    // This still acts on the old checkpoint, so it must come before the next line replaces the
    // reference.
    SetActive(false);
    _currentCheckpoint = _checkpoints[index];
    _currentCheckpoint->Completed.Add(this, &LevelSegment::OnCheckpointCompleted);
    CheckpointChanged(*_currentCheckpoint);
}

void LevelSegment::OnCheckpointCompleted(Checkpoint& checkpoint) {
    if (&checkpoint != _currentCheckpoint) return;
    // With three checkpoints, indices 0 and 1 move on, while at 2 the test 3 < 3 fails and the
    // segment is complete.
    if (_currentCheckpointIndex + 1 < std::ssize(_checkpoints)) {
        SetCurrentCheckpointIndex(_currentCheckpointIndex + 1);
        Activate();
    } else {
        SetActive(false);
        Completed(*this);
    }
}

// The loader relies on the segment being initialised before it.
void LevelSegmentComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_view).As<LevelSegment, IInitializable>();
    container.BindInstance(_levelSegmentGraph);
    container.Bind<LevelSegmentPathGraphScanner>().AsInterfaces().Eager();
    container.Bind<LevelSegmentLoader>().AsInterfaces().Eager();
    container.Bind<foundation::LevelRoutinesRunner>().AsInterfacesAndSelf().OnNewObject().Eager();
}

void LevelSegmentComponentInstaller::Validate() const {
    Require(_view && _levelSegmentGraph, "_view and _levelSegmentGraph must be set");
    ValidateSegmentLayout(*_view, *_levelSegmentGraph);
}

} // namespace game
