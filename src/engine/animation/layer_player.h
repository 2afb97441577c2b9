#pragma once

#include "engine/animation/animator_graph.h"

namespace engine {

/// An animator's value of one parameter; booleans and triggers are 0 or 1.
struct ParameterValue {
    float value = 0;
    /// A transition has taken this trigger, which is cleared once every layer has seen it.
    bool isTaken = false;
};

/// Runs one layer of a graph for one animator: its current state, and those still fading out.
class LayerPlayer {
public:
    /// `mask` says for each of the graph's nodes whether this layer may pose it.
    LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, std::vector<char> mask);

    void SetWeight(float weight) { _weight = Math::Clamp01(weight); }
    NameHash StateName() const { return Current().state->name; }
    /// In seconds, at the state's present speed.
    float StateLength(std::span<const ParameterValue> parameters) const;

    void Restart(std::span<const ParameterValue> parameters);
    /// False when the layer has no such state.
    bool Play(NameHash state, float normalizedTime, std::span<const ParameterValue> parameters);
    void TakeTransition(std::span<ParameterValue> parameters);
    void Advance(float seconds, std::span<const ParameterValue> parameters);
    /// Adds the events that the last advance passed, except those that another layer has just added.
    void CollectEvents(std::vector<const AnimationEvent*>& events) const;
    /// Lays this layer over `pose`; the other two are working space.
    void Apply(AnimatedPose& pose, AnimatedPose& mixed, AnimatedPose& next) const;

private:
    struct Playback {
        const AnimatorGraph::State* state = nullptr;
        const AnimatorGraph::Motion* motion = nullptr;
        /// Normalised, before and after the last advance.
        double previousTime = 0, time = 0;
        /// How far this covers the older playbacks.
        float fade = 1;
        float fadeDuration = 0;

        bool IsLooping() const { return motion && motion->clip->isLooping; }
        float Length() const;
        float Speed(std::span<const ParameterValue> parameters) const;
        float ClipTime(double normalizedTime) const;
        Vector3 RootTravel() const;
    };

    std::span<const Playback> Playing() const { return std::span(_playbacks).first(_count); }
    const Playback& Current() const { return _playbacks[_count - 1]; }
    bool IsReady(const AnimatorGraph::Transition& transition, std::span<const ParameterValue> parameters) const;
    void Enter(const AnimatorGraph::State& state, float fadeDuration, std::span<const ParameterValue> parameters);
    void DropOldest(std::size_t count);
    void Sample(const Playback& playback, AnimatedPose& pose) const;
    void Blend(AnimatedPose& pose, const AnimatedPose& target, float weight) const;

    const AnimatorGraph* _graph;
    const AnimatorGraph::Layer* _layer;
    std::vector<char> _mask;
    float _weight = 1;
    /// Oldest first.
    std::array<Playback, 4> _playbacks;
    std::size_t _count = 0;
};

} // namespace engine
