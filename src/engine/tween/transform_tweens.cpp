/*
 * Builds the ready-made tweens that move, turn, scale and shake a transform. Most pair a getter
 * with a setter, so the first value is read when the tween starts and not when it is made. Turning
 * by an angle and shaking store their starting state themselves, in a shared value that the begin
 * action writes and the apply action reads.
 */
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

#include <glm/common.hpp>

#include <vector>

namespace engine {
namespace {

/// Leaves the other two axes to whoever else moves them.
Tween LocalAxis(Ref<Transform> transform, int axis, float to, float duration) {
    // The position is read afresh at each step, so that an X and a Y tween can run on one
    // transform without undoing each other.
    const auto set = [=](float value) {
        Vector3 position = transform->LocalPosition();
        position[axis] = value;
        transform->SetLocalPosition(position);
    };
    return Tween::To(transform, [=] { return transform->LocalPosition()[axis]; }, set, to, duration);
}

/// The offsets at which a shake turns round, from rest to rest.
std::vector<Vector3> ShakePath(const Shake& shake, float duration) {
    // Ten swings a second for 0.5 seconds make 5 swings and 6 points, the first and last of them
    // at rest. At least two swings are needed for one point away from rest.
    const int swings = Math::Clamp(Math::FloorToInt(static_cast<double>(shake.vibrato) * duration), 2, 1000);
    std::vector<Vector3> path(swings + 1);
    float angle = Random::Range(0.0f, 360.0f);
    for (int swing = 1; swing < swings; ++swing) {
        // With 5 swings the four turning points have strengths of 1, 0.8, 0.6 and 0.4.
        const float fade = shake.fadeOut ? static_cast<float>(swings + 1 - swing) / static_cast<float>(swings) : 1;
        path[swing] = Math::AngleAxis(angle, Math::Forward) * Math::Right * (shake.strength * fade);
        angle += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return path;
}

// On a path of 5 legs, t = 0.5 lies 2.5 legs along, halfway through leg 2. At t = 1 the clamp
// keeps to leg 4, whose end is the last point, and so avoids reading past the path.
Vector3 PointOnPath(const std::vector<Vector3>& path, float t) {
    const int legs = static_cast<int>(path.size()) - 1;
    const float along = t * static_cast<float>(legs);
    const int leg = Math::Clamp(Math::FloorToInt(along), 0, legs - 1);
    return Math::Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
}

} // namespace

Tween Tween::Position(Ref<Transform> transform, Vector3 to, float duration) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tween::LocalPosition(Ref<Transform> transform, Vector3 to, float duration) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tween::LocalX(Ref<Transform> transform, float to, float duration) {
    return LocalAxis(transform, 0, to, duration);
}
Tween Tween::LocalY(Ref<Transform> transform, float to, float duration) {
    return LocalAxis(transform, 1, to, duration);
}

Tween Tween::Rotation(Ref<Transform> transform, Quaternion to, float duration) {
    return Property(transform, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween Tween::LocalRotation(Ref<Transform> transform, Quaternion to, float duration) {
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

// Scales the angles by t instead of blending between two rotations, which would lose whole turns:
// 720 degrees at t = 0.5 is one full turn.
Tween Tween::LocalRotateBy(Ref<Transform> transform, Vector3 degrees, float duration) {
    const auto from = std::allocate_shared<Quaternion>(Recycler::Allocator<Quaternion>());
    return Make(
        transform, duration, [=] { *from = transform->LocalRotation(); },
        [=](float t) { transform->SetLocalRotation(*from * Math::Euler(degrees * t)); });
}

Tween Tween::Scale(Ref<Transform> transform, Vector3 to, float duration) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Tween::Scale(Ref<Transform> transform, float to, float duration) {
    return Scale(transform, Math::One * to, duration);
}

// The random path is drawn once, here, so every loop repeats the same shake. Offsets are added to
// the position found at the start, and snapping rounds the offset, not the position.
Tween Tween::ShakePosition(Ref<Transform> transform, const Shake& shake, float duration) {
    const auto rest = std::allocate_shared<Vector3>(Recycler::Allocator<Vector3>());
    const auto apply = [=, path = ShakePath(shake, duration)](float t) {
        const Vector3 offset = PointOnPath(path, t);
        transform->SetLocalPosition(*rest + (shake.snapping ? glm::round(offset) : offset));
    };
    return Make(transform, duration, [=] { *rest = transform->LocalPosition(); }, apply).Ease(engine::Ease::Linear);
}

} // namespace engine
