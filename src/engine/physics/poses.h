#pragma once

#include "engine/core/math.h"

namespace engine {

/// The pose that is `local` relative to `parent`.
inline Pose Combine(const Pose& parent, const Pose& local) {
    return {parent.position + parent.rotation * local.position, parent.rotation * local.rotation};
}

inline Pose Inverse(const Pose& pose) {
    const Quaternion rotation = Math::Inverse(pose.rotation);
    return {rotation * -pose.position, rotation};
}

inline bool IsFinite(const Pose& pose) { return Math::IsFinite(pose.position) && Math::IsFinite(pose.rotation); }

/// Within what rounding does to a pose on its way through a hierarchy. False for not-a-number.
inline bool IsNear(const Pose& a, const Pose& b) {
    const Quaternion turn = Math::Inverse(a.rotation) * b.rotation;
    return Math::SqrLength(a.position - b.position) < 1e-7f && Math::SqrLength(Vector3{turn.x, turn.y, turn.z}) < 1e-7f;
}

} // namespace engine
