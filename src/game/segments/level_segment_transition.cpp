/*
 * Opens a segment's exit and tells when it is done. LevelSegmentTransition::Open passes its
 * handler to the mesh, which sets the animator's trigger, waits out the opening state and calls
 * back; the transition then raises TransitionEnded.
 */
#include "game/segments/level_segment_transition.h"

#include "engine/animation/animator.h"
#include "game/segments/walking_points.h"

namespace game {
namespace {

constexpr const char* OPEN = "Open";

// Looks only at the first state of the first layer; at() throws if there is none. A transition has
// to depend on the trigger, take no blending time and not wait for an exit time.
bool OpensAtOnce(const AnimatorGraph& graph) {
    const int trigger = graph.FindParameter(OPEN);
    return std::ranges::any_of(graph.layers.at(0).states.at(0).transitions, [trigger](const auto& transition) {
        const bool isTriggered =
            std::ranges::count(transition.conditions, trigger, &AnimatorGraph::Condition::parameter) > 0;
        return isTriggered && transition.duration == 0 && !transition.exitTime;
    });
}

} // namespace

ENGINE_REGISTER(LevelSegmentTransitionMesh)
ENGINE_REGISTER(LevelSegmentTransition)

void LevelSegmentTransitionMesh::Validate() const {
    const Animator* animator = GetComponent<Animator>();
    Require(animator && animator->Controller(), "it needs an Animator with a _controller beside it");
    // OpenRoutine reads the state's length one frame after the trigger, and a blend could leave
    // the animator between two states then.
    Require(OpensAtOnce(animator->Controller()->Graph()), "its first state must leave on \"Open\" without blending");
}

void LevelSegmentTransitionMesh::Open(Callback<> callback) {
    _animator->SetTrigger(OPEN);
    StartRoutine(OpenRoutine(std::move(callback)));
}

void LevelSegmentTransitionMesh::OnCreate() { _animator = GetComponent<Animator>(); }

Routine LevelSegmentTransitionMesh::OpenRoutine(Callback<> callback) {
    // The animator takes a frame to enter the opening state.
    co_await NextFrame();
    co_await Seconds(_animator->StateLength());
    callback();
}

void LevelSegmentTransition::Validate() const {
    Require(_mesh, "_mesh must be set");
    Require(_playerPointsParent && !WalkingPointsUnder(*_playerPointsParent).empty(), "an exit needs a walking point");
    // The next segment takes over this pose, so a tilt would pass on to it.
    Require(Math::Angle(GetTransform().Up(), Math::Up) < 0.1f, "an exit may only be turned about the vertical");
}

void LevelSegmentTransition::OnCreate() { _playerPoints = WalkingPointsUnder(*_playerPointsParent); }

void LevelSegmentTransition::OnTransitionEnded() {
    // Set first, so that listeners already find IsEnded() true.
    _isEnded = true;
    TransitionEnded(*this);
}

} // namespace game
