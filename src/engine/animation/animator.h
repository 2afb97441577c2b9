#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/layer_player.h"
#include "engine/animation/look_at.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup;

/// Poses its descendants from a state graph, before the late callbacks. Disabling it freezes the pose and the states;
/// deactivating its object resets states and parameters. Names that the graph does not know are ignored.
class Animator : public Component {
public:
    static constexpr int ANY_LAYER = -1;

    /// Raised once for each clip event that a frame has passed, after posing.
    Event<const AnimationEvent&> EventRaised;
    /// Raised every frame with the root motion, in world space. Nothing moves unless a handler moves it.
    Event<Vector3> Moved;
    /// Raised after posing; the moment to aim Gaze().
    Event<> Posed;

    /// For the frame loop.
    static void AdvanceAll();

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Another controller starts afresh; the same one changes nothing.
    void SetController(Ref<AnimatorController> controller);

    void SetFloat(NameHash name, float value);
    void SetInteger(NameHash name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(NameHash name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(NameHash name) { SetBool(name, true); }
    void ResetTrigger(NameHash name) { SetBool(name, false); }
    float GetFloat(NameHash name);
    bool GetBool(NameHash name) { return GetFloat(name) != 0; }

    void SetLayerWeight(int layer, float weight);
    /// Enters a state at once, on the first layer that has it unless one is given.
    void Play(NameHash state, int layer = ANY_LAYER, float normalizedTime = 0);
    bool IsInState(NameHash state, int layer = 0);
    /// Of the current state, in seconds at its present speed.
    float StateLength(int layer = 0);

    LookAt& Gaze() { return _lookAt; }
    /// Runs one frame of animation now.
    void Advance(float seconds);

private:
    /// A descendant that has been animated, and its pose before that.
    struct Target {
        Ref<Transform> transform;
        Ref<CanvasGroup> group;
        NodePose rest;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDeactivated() override { _needsRestart = true; }

    /// Binds and restarts when that is due; false without a controller.
    bool Prepare();
    void Bind();
    Target TargetFor(const AnimatorGraph::Node& node);
    std::vector<char> MaskFor(const AnimatorGraph::Layer& layer) const;
    LayerPlayer* FindLayer(int layer);
    Vector3 InWorld(Vector3 rootTravel) const;
    void Write(const AnimatedPose& pose);
    void Notify(Vector3 rootTravel);

    Ref<AnimatorController> _controller;
    bool _useUnscaledTime = false;
    LookAt _lookAt;

    const AnimatorGraph* _graph = nullptr;
    bool _needsRestart = true;
    int64_t _advancedFrame = -1;
    std::vector<ParameterValue> _parameters;
    std::vector<LayerPlayer> _layers;
    /// By the graph's nodes.
    std::vector<Target> _targets;
    std::vector<Target> _everAnimated;
    AnimatedPose _restPose;
    std::vector<const AnimationEvent*> _dueEvents;

    ENGINE_COMPONENT(Animator, (Component), (_controller, _useUnscaledTime, _lookAt))
};

} // namespace engine
