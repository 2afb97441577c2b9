#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

enum class ECollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
ENGINE_FLAGS(ECollisionFlags)

/// An upright capsule that is moved by hand, and slides along what it meets.
class CharacterController : public CapsuleCollider {
public:
    /// Raised during a move for each contact.
    Event<const Collision&> ColliderHit;

    ECollisionFlags Move(Vector3 motion);
    /// These three describe the last move.
    ECollisionFlags CollisionFlags() const { return _flags; }
    bool IsGrounded() const { return HasFlag(_flags, ECollisionFlags::Below); }
    Vector3 Velocity() const { return _velocity; }
    /// The steepest ground that it can stand on, in degrees.
    float SlopeLimit() const { return _slopeLimit; }

private:
    void PushOutOf(Collider& obstacle, RoundedBox& capsule);

    float _slopeLimit = 45;

    ECollisionFlags _flags = ECollisionFlags::None;
    Vector3 _velocity{0};

    ENGINE_COMPONENT(CharacterController, (CapsuleCollider), (_slopeLimit))
};

} // namespace engine
