#pragma once

#include "prelude.h"

namespace game {

class Checkpoint;
class LevelSegmentGraph;
class LevelSegmentTransition;

/// A piece of a level: it walks through its checkpoints, of which exactly one is current.
class LevelSegment final : public Component, public IInitializable {
public:
    Event<LevelSegment&> Completed;
    Event<Checkpoint&> CheckpointChanged;

    void Initialize() override;
    void Validate() const override;

    /// The point that is laid on the previous segment's exit; may be empty.
    Ref<Transform> Beginning() const { return _beginning; }
    /// The exit; may be empty.
    Ref<LevelSegmentTransition> Transition() const { return _transition; }
    Ref<Checkpoint> CurrentCheckpoint() const { return _currentCheckpoint; }
    int CurrentCheckpointIndex() const { return _currentCheckpointIndex; }
    /// The first checkpoint's zombies and civilians are in place.
    bool IsInitialized() const { return _isInitialized; }

    void Activate() { SetActive(true); }
    void SetActive(bool isActive);
    void ForceCompleteCheckpoint() { OnCheckpointCompleted(*_currentCheckpoint); }

private:
    void OnDisable() override { SetActive(false); }

    void SetCurrentCheckpointIndex(int index);
    void OnCheckpointInitialized() { _isInitialized = true; }
    void OnCheckpointCompleted(Checkpoint& checkpoint);

    Ref<LevelSegmentTransition> _transition;
    Ref<Transform> _beginning;

    std::vector<Ref<Checkpoint>> _checkpoints;
    int _currentCheckpointIndex = 0;
    Ref<Checkpoint> _currentCheckpoint;
    bool _isInitialized = false;

    ENGINE_COMPONENT(LevelSegment, (Component), (_transition, _beginning))
};

/// Fills a segment's own context.
class LevelSegmentComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<LevelSegment> _view;
    Ref<LevelSegmentGraph> _levelSegmentGraph;

    ENGINE_COMPONENT(LevelSegmentComponentInstaller, (ComponentInstaller), (_view, _levelSegmentGraph))
};

} // namespace game
