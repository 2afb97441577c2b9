#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ClipRecord;

enum class EAnimatedProperty { Position, Rotation, Scale, Alpha };
ENGINE_ENUM(EAnimatedProperty, Position, Rotation, Scale, Alpha)

/// The keys of one property of one node. A rotation is x, y, z, w.
struct AnimationTrack {
    std::string node;
    EAnimatedProperty property = EAnimatedProperty::Position;
    bool isStepped = false;
    /// Ascending and never empty.
    std::vector<float> times;
    std::vector<Vector4> values;

    Vector4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::optional<int> intValue;
    std::optional<float> floatValue;
    std::optional<std::string> stringValue;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool isLooping = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;

    /// Throws when the keys make no sense.
    static AnimationClip FromRecord(const ClipRecord& record);
};

/// The short way from one rotation to another, both as x, y, z, w.
inline Vector4 BlendRotations(const Vector4& from, const Vector4& to, float t) {
    const auto dot = [](const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; };
    const Vector4 mixed = from * (1 - t) + to * (dot(from, to) < 0 ? -t : t);
    return mixed * (1 / std::sqrt(dot(mixed, mixed)));
}

} // namespace engine
