/*
 * Converts a glTF animation into an AnimationClip. Each channel that moves, turns or scales a node
 * becomes a track, with its keys mirrored into the engine's space and its node referred to by
 * name. The clip's length comes from the keys, while the loop flag and the events come from the
 * animation's extras. Damaged keys or events fail the import, but extras that are merely absent do
 * not.
 */
#include "engine/render/gltf/gltf_clip.h"

#include "engine/assets/content.h"
#include "engine/render/gltf/gltf_accessor.h"

#include <tiny_gltf.h>

#include <algorithm>

namespace engine::gltf {
namespace {

// Other paths, such as the weights of morph targets, give nothing, and ReadClip skips their
// channels.
std::optional<EAnimatedProperty> PropertyOf(const std::string& path) {
    if (path == "translation") return EAnimatedProperty::Position;
    if (path == "rotation") return EAnimatedProperty::Rotation;
    if (path == "scale") return EAnimatedProperty::Scale;
    return std::nullopt;
}

// The fourth component that ReadVectors adds to positions and scales is replaced by 0. Scale has
// no direction, so mirroring leaves it alone. Quaternion takes w first, whereas the file and the
// track keep it last.
Vector4 ToEngineSpace(Vector4 value, EAnimatedProperty property) {
    if (property == EAnimatedProperty::Position) return {Mirrored(Vector3(value)), 0};
    if (property == EAnimatedProperty::Scale) return {Vector3(value), 0};
    const Quaternion rotation = Math::Normalized(Mirrored(Quaternion(value.w, value.x, value.y, value.z)));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

AnimationTrack ReadTrack(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler,
                         EAnimatedProperty property) {
    AnimationTrack track{.property = property, .isStepped = sampler.interpolation == "STEP"};
    track.times = ReadFloats(file, sampler.input, 1);
    // Equal times are allowed. At least one key is required, because ReadClip takes the last one
    // for the length.
    Require(!track.times.empty() && std::ranges::is_sorted(track.times), "a clip's keys are not in order of time");

    // A spline's key stands between its two tangents, which are left out.
    const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const auto values = ReadVectors<Vector4>(file, sampler.output);
    Require(values.size() == track.times.size() * perKey, "a clip has more or fewer values than keys");
    // Starts at the middle of each group. Two spline keys have 6 values, of which 1 and 4 are
    // kept; with one value per key it starts at 0 and takes them all.
    for (size_t i = perKey / 2; i < values.size(); i += perKey)
        track.values.push_back(ToEngineSpace(values[i], property));
    return track;
}

// Returns a null value for a missing key or a non-object, so callers can test the type without
// asking for the key first. That value is static because a reference to it is returned.
const tinygltf::Value& Member(const tinygltf::Value& value, const std::string& key) {
    static const tinygltf::Value missing;
    return value.Has(key) ? value.Get(key) : missing;
}

AnimationEvent ReadEvent(const tinygltf::Value& source) {
    const auto &time = Member(source, "time"), &name = Member(source, "name");
    Require(time.IsNumber() && name.IsString(), "a clip's event needs a time and a name");
    AnimationEvent event{static_cast<float>(time.GetNumberAsDouble()), name.Get<std::string>()};
    // An optional value of the wrong type is ignored, and the event keeps its default.
    if (const auto& value = Member(source, "int"); value.IsInt()) event.intValue = value.GetNumberAsInt();
    if (const auto& value = Member(source, "float"); value.IsNumber()) event.floatValue = value.GetNumberAsDouble();
    if (const auto& value = Member(source, "string"); value.IsString()) event.stringValue = value.Get<std::string>();
    return event;
}

} // namespace

AnimationClip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    AnimationClip clip{.name = animation.name};
    for (const auto& channel : animation.channels) {
        const auto property = PropertyOf(channel.target_path);
        if (!property) continue;
        AnimationTrack track = ReadTrack(file, Element(animation.samplers, channel.sampler, "sampler"), *property);
        track.node = Element(file.nodes, channel.target_node, "node").name;
        // The latest last key of the tracks; events do not lengthen the clip.
        clip.length = Math::Max(clip.length, track.times.back());
        clip.tracks.push_back(std::move(track));
    }

    const auto &loop = Member(animation.extras, "loop"), &events = Member(animation.extras, "events");
    clip.isLooping = loop.IsBool() && loop.Get<bool>();
    // ArrayLen is 0 when the extras hold no array of events.
    for (size_t i = 0; i < events.ArrayLen(); ++i) {
        const AnimationEvent event = ReadEvent(events.Get(static_cast<int>(i)));
        // Keeps the events sorted by time. Inserting at the upper bound leaves events of equal
        // time in the file's order.
        clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &AnimationEvent::time), event);
    }
    return clip;
}

} // namespace engine::gltf
