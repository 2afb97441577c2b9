#pragma once

#include "prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// The part of an exit that swings open.
class LevelSegmentTransitionMesh final : public Component {
public:
    void Validate() const override;

    /// Calls back when the opening animation has had its time.
    void Open(Callback<> callback);

private:
    void OnCreate() override;
    Routine OpenRoutine(Callback<> callback);

    Ref<Animator> _animator;

    ENGINE_COMPONENT(LevelSegmentTransitionMesh, (Component), ())
};

/// A segment's exit: the player walks up to it and waits for it to open. The next segment begins at its pose.
class LevelSegmentTransition final : public Component {
public:
    Event<LevelSegmentTransition&> TransitionEnded;

    void Validate() const override;

    const std::vector<Ref<Transform>>& PlayerPoints() const { return _playerPoints; }
    Ref<Transform> LastPlayerPosition() const { return _playerPoints.at(_playerPoints.size() - 1); }
    bool IsEnded() const { return _isEnded; }
    void Open() { _mesh->Open({this, &LevelSegmentTransition::OnTransitionEnded}); }

private:
    void OnCreate() override;
    void OnTransitionEnded();

    Ref<Transform> _playerPointsParent;
    Ref<LevelSegmentTransitionMesh> _mesh;

    std::vector<Ref<Transform>> _playerPoints;
    bool _isEnded = false;

    ENGINE_COMPONENT(LevelSegmentTransition, (Component), (_playerPointsParent, _mesh))
};

} // namespace game
