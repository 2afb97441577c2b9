/*
 * Plays one layer of a state graph and lays its result over a pose. The playbacks form a stack,
 * oldest first, in which each newer one fades in over those before it and the newest is the
 * current state. Advance moves every playback from previousTime to time; events, root travel and
 * the exit times of loops are read from that span, so they depend on it having run. A state must
 * have been entered through Restart or Play before the rest is used.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

namespace engine {
namespace {

using ETest = AnimatorGraph::Condition::ETest;

/// Of a state without a clip, or whose clip is a single pose.
constexpr float STILL_LENGTH = 1;
// Bounds the work when a long frame runs through a very short loop; events of later loops are
// dropped.
constexpr int MAX_EVENT_LOOPS = 64;

bool Holds(const AnimatorGraph::Condition& condition, float value) {
    switch (condition.test) {
        case ETest::Equal: return value == condition.value;
        case ETest::NotEqual: return value != condition.value;
        case ETest::Greater: return value > condition.value;
        case ETest::Less: return value < condition.value;
    }
    return false;
}

} // namespace

// Never 0, so times can be divided by it.
float LayerPlayer::Playback::Length() const {
    return motion && motion->clip->length > 0 ? motion->clip->length : STILL_LENGTH;
}

// A state speed of 2 with a parameter of 0.5 gives 1. A negative product becomes 0, so speed
// cannot turn a playback backwards.
float LayerPlayer::Playback::Speed(std::span<const ParameterValue> parameters) const {
    const bool isScaled = state->speedParameter != AnimatorGraph::NONE;
    return Math::Max(state->speed * (isScaled ? parameters[state->speedParameter].value : 1), 0);
}

// Times count plays of the clip: 2.25 is a quarter into a looping clip, but the last pose of one
// that does not loop. Needs a motion.
float LayerPlayer::Playback::ClipTime(double normalizedTime) const {
    const double share = IsLooping() ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0);
    return static_cast<float>(share) * motion->clip->length;
}

Vector3 LayerPlayer::Playback::RootTravel() const {
    if (!motion->rootTrack) return Math::Zero;
    const AnimationTrack& track = *motion->rootTrack;
    const auto loops = static_cast<float>(IsLooping() ? std::floor(time) - std::floor(previousTime) : 0);
    const Vector4 travel = track.Sample(ClipTime(time)) - track.Sample(ClipTime(previousTime)) +
                           (track.values.back() - track.values.front()) * loops;
    return {travel.x, 0, travel.z};
}

// The graph and the layer are kept by pointer and must outlive the player. The mask has one flag
// for each node of the graph.
LayerPlayer::LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, std::vector<char> mask)
    : _graph(&graph), _layer(&layer), _mask(std::move(mask)) {}

float LayerPlayer::StateLength(std::span<const ParameterValue> parameters) const {
    return Current().Length() / Current().Speed(parameters);
}

void LayerPlayer::Restart(std::span<const ParameterValue> parameters) {
    SetWeight(_layer->weight);
    Enter(_layer->states.front(), 0, parameters);
}

bool LayerPlayer::Play(NameHash name, float normalizedTime, std::span<const ParameterValue> parameters) {
    const auto state = std::ranges::find(_layer->states, name, &AnimatorGraph::State::name);
    if (state == _layer->states.end()) return false;
    Enter(*state, 0, parameters);
    // With both times equal, the jump itself raises no events and yields no root travel.
    _playbacks[0].previousTime = _playbacks[0].time = normalizedTime > 0 ? normalizedTime : 0;
    return true;
}

// Takes at most one transition per call, the first that is ready, and tries those from any state
// before the current state's own.
void LayerPlayer::TakeTransition(std::span<ParameterValue> parameters) {
    for (const auto* transitions : {&_layer->anyState, &Current().state->transitions}) {
        for (const AnimatorGraph::Transition& transition : *transitions) {
            if (!IsReady(transition, parameters)) continue;
            // Only marks the parameters; their values stay as they are for whoever reads them
            // next.
            for (const auto& condition : transition.conditions) parameters[condition.parameter].isTaken = true;
            Enter(_layer->states[transition.target], transition.duration, parameters);
            return;
        }
    }
}

// With an exit time of 0.75, a loop going from 1.7 to 1.8 is ready, as the floor of the difference
// rises from 0 to 1.
bool LayerPlayer::IsReady(const AnimatorGraph::Transition& transition,
                          std::span<const ParameterValue> parameters) const {
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (!Holds(condition, parameters[condition.parameter].value)) return false;
    }
    const Playback& current = Current();
    if (!transition.exitTime) return true;
    const double exit = *transition.exitTime;
    // On a loop, an exit time above 1 is a plain wait: 2.5 means two and a half plays.
    if (!current.IsLooping() || exit > 1) return current.time >= exit;
    // A loop may be left each time it passes that point.
    return std::floor(current.time - exit) > std::floor(current.previousTime - exit);
}

void LayerPlayer::Enter(const AnimatorGraph::State& state, float fadeDuration,
                        std::span<const ParameterValue> parameters) {
    const bool isChosen = state.motionParameter != AnimatorGraph::NONE;
    const int choice = isChosen ? Math::RoundToInt(parameters[state.motionParameter].value) : 0;
    // A value out of range takes the nearest end: 7 among three motions plays the last.
    const int motion = state.motions[Math::Clamp(choice, 0, static_cast<int>(state.motions.size()) - 1)];

    // A cut leaves nothing to fade from, so it clears the stack.
    if (fadeDuration <= 0) _count = 0;
    if (_count == _playbacks.size()) DropOldest(1);
    _playbacks[_count++] = {.state = &state,
                            .motion = motion == AnimatorGraph::NONE ? nullptr : &_graph->motions[motion],
                            .fade = fadeDuration > 0 ? 0.0f : 1.0f,
                            .fadeDuration = fadeDuration};
}

// Count must be less than the number of playbacks. The one that becomes the oldest has nothing
// beneath it, so it must count as fully faded in.
void LayerPlayer::DropOldest(std::size_t count) {
    std::copy(_playbacks.begin() + count, _playbacks.begin() + _count, _playbacks.begin());
    _count -= count;
    _playbacks[0].fade = 1;
}

void LayerPlayer::Advance(float seconds, std::span<const ParameterValue> parameters) {
    // The newest playback that is fully faded in hides all before it. They go only now, one
    // Advance after being covered, so their last events could still be collected.
    for (std::size_t index = _count - 1; index > 0; --index) {
        if (_playbacks[index].fade < 1) continue;
        DropOldest(index);
        break;
    }
    // A state stops where its successor has covered it, so a long frame cannot carry it on to later events.
    float lifetime = seconds;
    // Runs from newest to oldest, to pass each one's remaining fade down. In a frame of 0.5
    // seconds, a playback at fade 0.8 of a 1 second fade leaves 0.2 seconds to the older ones.
    for (std::size_t index = _count; index-- > 0;) {
        Playback& playback = _playbacks[index];
        playback.previousTime = playback.time;
        playback.time += lifetime * playback.Speed(parameters) / playback.Length();
        // Also keeps cuts, whose fade duration may be 0, away from the division below.
        if (playback.fade == 1) continue;
        // Has to read the fade before this frame raises it.
        lifetime = Math::Min(lifetime, (1 - playback.fade) * playback.fadeDuration);
        playback.fade = Math::Min(playback.fade + seconds / playback.fadeDuration, 1);
    }
}

void LayerPlayer::CollectEvents(std::vector<const AnimationEvent*>& events) const {
    if (_weight == 0) return;
    // Only events that were in the list before this call count as duplicates, so a clip that loops
    // twice in a frame can raise its event twice.
    const auto othersEnd = std::ssize(events);
    for (const Playback& playback : Playing()) {
        if (!playback.motion) continue;
        // An event at the very end of a loop belongs to the loop before the one that begins there.
        const double firstLoop = playback.IsLooping() ? std::max(std::ceil(playback.previousTime) - 1, 0.0) : 0;
        const double lastLoop = playback.IsLooping() ? std::min(playback.time, firstLoop + MAX_EVENT_LOOPS) : 0;
        for (double loop = firstLoop; loop <= lastLoop; ++loop) {
            for (const AnimationEvent& event : playback.motion->clip->events) {
                // For a loop 2 seconds long, an event at 0.5 falls at 0.25, 1.25 and so on; a step
                // from 0.9 to 1.3 raises the second.
                const double time = loop + Math::Clamp01(event.time / playback.Length());
                // The span leaves out its start, so an event at time 0 would otherwise be missed
                // when a state begins.
                const bool isFirstInstant = time == 0 && playback.previousTime == 0 && playback.time > 0;
                if (!isFirstInstant && (time <= playback.previousTime || time > playback.time)) continue;
                if (std::count(events.begin(), events.begin() + othersEnd, &event) == 0) events.push_back(&event);
            }
        }
    }
}

// The pose comes in with what lies beneath this layer; the other two are scratch space and get
// overwritten. With a second playback at fade 0.25 and a layer weight of 0.5, the playbacks mix 75
// to 25, and half of that goes into the pose.
void LayerPlayer::Apply(AnimatedPose& pose, AnimatedPose& mixed, AnimatedPose& next) const {
    if (_weight == 0 || (_count == 1 && !Current().motion)) return;
    if (_weight == 1 && _count == 1) return Sample(Current(), pose);

    mixed = pose;
    Sample(Playing().front(), mixed);
    for (const Playback& playback : Playing().subspan(1)) {
        // Starts from the pose beneath, not from the mix, so an empty state fades the layer out to
        // what lies below.
        next = pose;
        Sample(playback, next);
        Blend(mixed, next, playback.fade);
    }
    Blend(pose, mixed, _weight);
}

void LayerPlayer::Sample(const Playback& playback, AnimatedPose& pose) const {
    if (!playback.motion) return;
    const AnimatorGraph::Motion& motion = *playback.motion;
    const float time = playback.ClipTime(playback.time);
    for (std::size_t index = 0; index < motion.nodes.size(); ++index) {
        const int node = motion.nodes[index];
        const AnimationTrack& track = motion.clip->tracks[index];
        if (_mask[node]) pose.nodes[node][static_cast<int>(track.property)] = track.Sample(time);
    }
    // A clip without a root track sets the travel to zero here, replacing that of the layers
    // beneath.
    if (_graph->rootNode != AnimatorGraph::NONE && _mask[_graph->rootNode]) pose.rootTravel = playback.RootTravel();
}

void LayerPlayer::Blend(AnimatedPose& pose, const AnimatedPose& target, float weight) const {
    constexpr auto ROTATION = static_cast<std::size_t>(EAnimatedProperty::Rotation);
    for (std::size_t node = 0; node < pose.nodes.size(); ++node) {
        if (!_mask[node]) continue;
        for (std::size_t property = 0; property < pose.nodes[node].size(); ++property) {
            Vector4& value = pose.nodes[node][property];
            const Vector4& goal = target.nodes[node][property];
            // Rotations need their own blend; the other properties mix component by component.
            value =
                property == ROTATION ? BlendRotations(value, goal, weight) : Math::LerpUnclamped(value, goal, weight);
        }
    }
    // Needs no mask: where the root is masked out, Sample has left the target with the same travel
    // as the pose.
    pose.rootTravel = Math::LerpUnclamped(pose.rootTravel, target.rootTravel, weight);
}

} // namespace engine
