/*
 * Plays animator graphs on trees of nodes. AdvanceAll steps the enabled animators; each one lets
 * its layers build a pose on top of the rest pose, writes that to its nodes and then raises its
 * events. A controller is bound only when first needed: setting a parameter, playing a state and
 * advancing all pass through Prepare, which makes the parameters and layers they use. Targets,
 * poses and graph nodes are matched by index throughout, so their order must stay the same.
 */
#include "engine/animation/animator.h"

#include "engine/engine.h"
#include "engine/ui/canvas/canvas_group.h"

#include <algorithm>

namespace engine {
namespace {

// These index a node's pose, so the enum's order must match the order in which TargetFor fills in
// a rest pose.
constexpr auto POSITION = static_cast<std::size_t>(EAnimatedProperty::Position);
constexpr auto ROTATION = static_cast<std::size_t>(EAnimatedProperty::Rotation);
constexpr auto SCALE = static_cast<std::size_t>(EAnimatedProperty::Scale);
constexpr auto ALPHA = static_cast<std::size_t>(EAnimatedProperty::Alpha);
constexpr std::size_t EXPECTED_EVENTS = 8;

/// The enabled animators, and the working space that they share.
struct Animators {
    /// One that is disabled leaves a gap, which the next frame closes.
    std::vector<Animator*> enabled;
    // One set serves all animators, because each is done with it before its handlers run.
    AnimatedPose pose, mixed, next;
};

} // namespace

ENGINE_REGISTER(Animator)

void Animator::AdvanceAll() {
    std::vector<Animator*>& enabled = Global<Animators>().enabled;
    // Goes by index and reads the size anew each time, because a handler may enable another
    // animator and so make the list grow under the loop.
    for (std::size_t index = 0; index < enabled.size(); ++index) {
        Animator* animator = enabled[index];
        // One that a handler has switched off and on is listed again.
        if (!animator || std::exchange(animator->_advancedFrame, Time::FrameCount()) == Time::FrameCount()) continue;
        Guarded([&] { animator->Advance(animator->_useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
    }
    std::erase(enabled, nullptr);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    // Setting the same controller again does not restart it.
    if (controller.Get() == _controller.Get()) return;
    // What only the old graph animates must not be left in mid-movement.
    if (_graph) Write(_restPose);
    _controller = controller;
    // Without a graph, the next Prepare binds the new controller and resets the parameters.
    _graph = nullptr;
    _layers.clear();
}

void Animator::SetFloat(NameHash name, float value) {
    // Prepare must run first, as there is no graph to search before it. Unknown names and values
    // that are not finite are ignored.
    const int index = Prepare() && std::isfinite(value) ? _graph->FindParameter(name) : AnimatorGraph::NONE;
    if (index != AnimatorGraph::NONE) _parameters[index].value = value;
}

float Animator::GetFloat(NameHash name) {
    const int index = Prepare() ? _graph->FindParameter(name) : AnimatorGraph::NONE;
    return index == AnimatorGraph::NONE ? 0 : _parameters[index].value;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = FindLayer(layer)) player->SetWeight(weight);
}

void Animator::Play(NameHash state, int layer, float normalizedTime) {
    for (int index = 0; LayerPlayer* player = FindLayer(index); ++index) {
        // For ANY_LAYER the search ends at the first layer that accepts the state.
        if ((layer == ANY_LAYER || layer == index) && player->Play(state, normalizedTime, _parameters)) return;
    }
}

bool Animator::IsInState(NameHash state, int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player && player->StateName() == state;
}

float Animator::StateLength(int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->StateLength(_parameters) : 0;
}

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    Animators& shared = Global<Animators>();
    // Starts from rest, so that whatever no layer touches this frame returns there.
    shared.pose = _restPose;
    _dueEvents.clear();
    for (LayerPlayer& layer : _layers) {
        layer.TakeTransition(_parameters);
        layer.Advance(seconds, _parameters);
        layer.CollectEvents(_dueEvents);
        layer.Apply(shared.pose, shared.mixed, shared.next);
    }
    // Triggers are reset only after all layers have run, so that one trigger can set off
    // transitions in several layers in the same frame.
    for (std::size_t index = 0; index < _parameters.size(); ++index) {
        const bool isTrigger = _graph->parameters[index].type == EParameterType::Trigger;
        if (std::exchange(_parameters[index].isTaken, false) && isTrigger) _parameters[index].value = 0;
    }
    // Sideways and forward movement of the root node is held at rest and handed out through Moved
    // instead. Its height stays animated.
    if (const int root = _graph->rootNode; root != AnimatorGraph::NONE) {
        shared.pose.nodes[root][POSITION].x = _restPose.nodes[root][POSITION].x;
        shared.pose.nodes[root][POSITION].z = _restPose.nodes[root][POSITION].z;
    }
    // Worked out before Write, which may move the parent whose space the travel is given in.
    const Vector3 travel = InWorld(shared.pose.rootTravel);
    // Takes back what Notify applied after the last pose. Write leaves properties that the graph
    // does not animate alone, so it would not clear them.
    _lookAt.Undo();
    Write(shared.pose);
    Notify(travel);
}

Vector3 Animator::InWorld(Vector3 rootTravel) const {
    const Transform* root =
        _graph->rootNode == AnimatorGraph::NONE ? nullptr : _targets[_graph->rootNode].transform.Get();
    return root ? root->Parent()->TransformVector(rootTravel) : Math::Zero;
}

void Animator::Write(const AnimatedPose& pose) {
    for (std::size_t index = 0; index < _targets.size(); ++index) {
        Transform* transform = _targets[index].transform;
        // A node that was not found keeps its place in the list and is skipped here.
        if (!transform) continue;
        const NodePose& node = pose.nodes[index];
        const std::array<bool, 4>& isAnimated = _graph->nodes[index].isAnimated;
        const Vector4& turn = node[ROTATION];
        if (isAnimated[POSITION]) transform->SetLocalPosition(Vector3(node[POSITION]));
        // Poses hold x, y, z, w, but the quaternion is built with w first.
        if (isAnimated[ROTATION]) transform->SetLocalRotation({turn.w, turn.x, turn.y, turn.z});
        if (isAnimated[SCALE]) transform->SetLocalScale(Vector3(node[SCALE]));
        if (CanvasGroup* group = _targets[index].group) group->SetAlpha(node[ALPHA].x);
    }
}

void Animator::Notify(Vector3 rootTravel) {
    Moved(rootTravel);
    Posed();
    _lookAt.Apply(GetTransform());
    // A handler may kill or pool the figure, whose remaining events are then void.
    for (std::size_t index = 0; index < _dueEvents.size() && IsActiveAndEnabled(); ++index) {
        Guarded([&] { EventRaised(*_dueEvents[index]); });
    }
}

void Animator::OnEnable() { Global<Animators>().enabled.push_back(this); }

// The entry is blanked rather than erased, because AdvanceAll may be in the middle of the list and
// would then skip the animator after it.
void Animator::OnDisable() { std::ranges::replace(Global<Animators>().enabled, this, static_cast<Animator*>(nullptr)); }

// Returns false without a controller. After a bind it first refills the parameters with their
// initial values and then restarts the layers, which are given them.
bool Animator::Prepare() {
    if (!_controller) return false;
    if (!_graph) Bind();
    if (!std::exchange(_needsRestart, false)) return true;
    _parameters.clear();
    for (const AnimatorGraph::Parameter& parameter : _graph->parameters) _parameters.push_back({parameter.initial});
    for (LayerPlayer& layer : _layers) layer.Restart(_parameters);
    return true;
}

void Animator::Bind() {
    _graph = &_controller->Graph();
    _needsRestart = true;
    _targets.clear();
    _restPose.nodes.clear();
    _dueEvents.reserve(EXPECTED_EVENTS);
    for (const AnimatorGraph::Node& node : _graph->nodes) {
        _targets.push_back(TargetFor(node));
        _restPose.nodes.push_back(_targets.back().rest);
    }
    // The layers come after the targets, because MaskFor goes through the finished target list.
    for (const AnimatorGraph::Layer& layer : _graph->layers) _layers.emplace_back(*_graph, layer, MaskFor(layer));

    Animators& shared = Global<Animators>();
    for (AnimatedPose* pose : {&shared.mixed, &shared.next}) pose->nodes.reserve(_targets.size());
}

Animator::Target Animator::TargetFor(const AnimatorGraph::Node& node) {
    Transform* transform = node.name == "." ? &GetTransform() : GetTransform().Find(node.name).Get();
    // A missing node gets a neutral pose: no offset, no turn, full size and full alpha.
    if (!transform) return {.rest = {Vector4{0}, Vector4{0, 0, 0, 1}, Vector4{1}, Vector4{1}}};
    // A node that an earlier graph animated keeps the rest pose recorded the first time, instead
    // of taking its present state for rest.
    for (const Target& known : _everAnimated) {
        if (known.transform == transform) return known;
    }
    const Ref<CanvasGroup> group =
        node.isAnimated[ALPHA] ? transform->GetObject().GetComponent<CanvasGroup>() : nullptr;
    const Quaternion turn = transform->LocalRotation();
    const NodePose rest{Vector4{transform->LocalPosition(), 0}, Vector4{turn.x, turn.y, turn.z, turn.w},
                        Vector4{transform->LocalScale(), 0}, Vector4{group ? group->Alpha() : 1}};
    return _everAnimated.emplace_back(transform, group, rest);
}

// Marks, per target, whether the layer affects it. An empty mask takes in every node that was
// found. Otherwise the node or an ancestor below the animator's object must be named: with "Spine"
// in the mask, a hand beneath it is covered, but its parent is not. The animator's own object is
// never matched by name.
std::vector<char> Animator::MaskFor(const AnimatorGraph::Layer& layer) const {
    const auto isMasked = [&](const Transform* node) {
        if (node && layer.mask.empty()) return true;
        for (; node && node != &GetTransform(); node = node->Parent()) {
            if (std::ranges::count(layer.mask, node->GetObject().Name()) > 0) return true;
        }
        return false;
    };
    std::vector<char> mask;
    for (const Target& target : _targets) mask.push_back(isMasked(target.transform));
    return mask;
}

LayerPlayer* Animator::FindLayer(int layer) {
    // Prepare is tested first, because it is what fills the layers. An index outside the range
    // gives null, which is also how the loop in Play ends.
    return Prepare() && layer >= 0 && layer < std::ssize(_layers) ? &_layers[layer] : nullptr;
}

} // namespace engine
