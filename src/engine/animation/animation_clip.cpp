/*
 * Builds clips from authored records and samples their tracks. Loading does the heavy work: it
 * checks the keys, cuts the spans between them into short pieces and turns Euler angles into
 * quaternions. Sample then only has to find two neighbouring keys and blend them.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/animator_records.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Authored curves are cut into straight pieces, which also lets Euler angles turn by more than half a circle.
constexpr int PIECES_PER_KEY = 16;

Vector4 ValueOf(EAnimatedProperty property, Vector3 authored) {
    if (property != EAnimatedProperty::Rotation) return {authored, 0};
    const Quaternion rotation = Math::Euler(authored);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

AnimationTrack TrackOf(const CurveRecord& curve) {
    // A key is its time followed by its value, which is one number for alpha and three for the
    // rest.
    const std::size_t keySize = curve.property == EAnimatedProperty::Alpha ? 2 : 4;
    if (curve.keys.empty()) throw std::runtime_error(fmt::format("a curve of '{}' has no keys", curve.node));

    AnimationTrack track{curve.node, curve.property};
    Vector3 previous{0};
    for (const std::vector<float>& key : curve.keys) {
        // Equal times are allowed and make a jump from one value to the next.
        if (key.size() != keySize || (!track.times.empty() && key[0] < track.times.back())) {
            throw std::runtime_error(fmt::format("keys of '{}' need {} numbers and rising times", curve.node, keySize));
        }
        const Vector3 value = keySize == 2 ? Vector3{key[1]} : Vector3{key[1], key[2], key[3]};
        const float start = track.times.empty() ? key[0] : track.times.back();
        // Keys at 0 and 1.6 give extra ones at 0.1, 0.2 and so on up to 1.5. The first key, and
        // one at the same time as its predecessor, get none.
        for (int piece = 1; piece < PIECES_PER_KEY && start < key[0]; ++piece) {
            const float t = static_cast<float>(piece) / PIECES_PER_KEY;
            const float eased = curve.smooth ? Math::SmoothStep(0, 1, t) : t;
            track.times.push_back(Math::Lerp(start, key[0], t));
            // Blending happens on the angles, before the conversion. An even turn from 0 to 270
            // degrees thus becomes steps of about 17, where a single blend of rotations would go
            // 90 degrees the other way.
            track.values.push_back(ValueOf(curve.property, Math::Lerp(previous, value, eased)));
        }
        track.times.push_back(key[0]);
        track.values.push_back(ValueOf(curve.property, value));
        previous = value;
    }
    return track;
}

} // namespace

Vector4 AnimationTrack::Sample(float time) const {
    // Written as a negation so that a NaN time also lands on the first value. Past both tests the
    // time lies strictly between the ends, so there are at least two keys and the span is not 0.
    if (!(time > times.front())) return values.front();
    if (time >= times.back()) return values.back();
    // Keys are nearly always evenly spaced, so the guess is right or next to it.
    const float share = (time - times.front()) / (times.back() - times.front());
    // Both loops stop inside the list, since the time lies between its ends. With times 0, 0.2 and
    // 4, time 0.5 guesses key 0 and steps on to 1.
    auto key = static_cast<std::size_t>(share * static_cast<float>(times.size() - 1));
    while (times[key] > time) --key;
    while (times[key + 1] <= time) ++key;
    if (isStepped) return values[key];

    const float t = (time - times[key]) / (times[key + 1] - times[key]);
    return property == EAnimatedProperty::Rotation ? BlendRotations(values[key], values[key + 1], t)
                                                   : Math::LerpUnclamped(values[key], values[key + 1], t);
}

AnimationClip AnimationClip::FromRecord(const ClipRecord& record) {
    AnimationClip clip{.name = record.name, .isLooping = record.loop};
    for (const CurveRecord& curve : record.curves) {
        clip.tracks.push_back(TrackOf(curve));
        clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
    for (const EventRecord& event : record.events) {
        clip.events.push_back({event.time, event.name});
        // An event later than the last key lengthens the clip, so that playback can reach it.
        clip.length = std::max(clip.length, event.time);
    }
    std::ranges::sort(clip.events, {}, &AnimationEvent::time);
    return clip;
}

} // namespace engine
