#include "engine/physics/character_controller.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

#include <array>

namespace engine {
namespace {

constexpr int MAX_STRIDES = 256;
/// Contacts whose normal points further down than this are ceilings.
constexpr float CEILING_NORMAL_Y = -0.5f;

} // namespace

ENGINE_REGISTER(CharacterController)

ECollisionFlags CharacterController::Move(Vector3 motion) {
    if (!Math::IsFinite(motion)) return _flags;
    RoundedBox capsule = Shape();
    const Vector3 start = capsule.pose.position;
    const LayerMask mask = Physics::CollisionMask(GetObject().GetLayer());
    // Strides shorter than the radius keep the capsule's axis outside of obstacles, so the way out is always known.
    const int strides = Math::Clamp(Math::CeilToInt(Math::Length(motion) / (capsule.radius * 0.5f)), 1, MAX_STRIDES);
    _flags = ECollisionFlags::None;
    for (int stride = 0; stride < strides; ++stride) {
        capsule.pose.position += motion / static_cast<float>(strides);
        std::array<Collider*, 32> nearby;
        const float reach = Math::Length(capsule.extents) + capsule.radius;
        const int count = Physics::OverlapSphere(capsule.pose.position, reach, nearby, mask, EQueryTriggers::Ignore);
        for (Collider* obstacle : std::span(nearby).first(count)) {
            if (!obstacle->GetTransform().IsChildOf(GetTransform())) PushOutOf(*obstacle, capsule);
        }
    }
    const Vector3 travel = capsule.pose.position - start;
    GetTransform().SetPosition(GetTransform().Position() + travel);
    _velocity = Time::Delta() > 0 ? travel / Time::Delta() : Math::Zero;
    return _flags;
}

void CharacterController::PushOutOf(Collider& obstacle, RoundedBox& capsule) {
    const RoundedBox axis{capsule.pose, capsule.extents};
    Vector3 onAxis = capsule.pose.position;
    Vector3 onObstacle = obstacle.ClosestPoint(onAxis);
    for (int round = 0; round < 4; ++round) {
        onAxis = axis.ClosestPoint(onObstacle);
        onObstacle = obstacle.ClosestPoint(onAxis);
    }
    const float depth = capsule.radius - Math::Distance(onAxis, onObstacle);
    const Vector3 normal = Math::Normalized(onAxis - onObstacle);
    if (depth <= 0 || normal == Math::Zero) return;

    // Ground lifts the capsule straight up, so it does not slide; a steep slope pushes it level, so it cannot climb.
    Vector3 way = normal;
    if (Math::Angle(normal, Math::Up) <= Math::Min(_slopeLimit, 85)) {
        _flags = _flags | ECollisionFlags::Below;
        way = Math::Up;
    } else if (normal.y < CEILING_NORMAL_Y) {
        _flags = _flags | ECollisionFlags::Above;
    } else {
        _flags = _flags | ECollisionFlags::Sides;
        way = {normal.x, 0, normal.z};
    }
    capsule.pose.position += way * (depth / Math::Dot(way, normal));
    ColliderHit({&obstacle, onObstacle, normal});
}

} // namespace engine
