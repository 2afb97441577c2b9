#pragma once

#include "engine/physics/convex_shapes.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <span>
#include <vector>

class btCompoundShape;

namespace engine {

class Collider;
class Rigidbody;

enum class EBodyKind { Static, Kinematic, Dynamic };

/// A Rigidbody or a piece of scenery as Bullet knows it. Private to the physics sources.
class SimulatedBody {
public:
    struct Setup {
        EBodyKind kind = EBodyKind::Static;
        /// Of the object; Bullet's own origin is the centre of mass.
        Pose pose;
        std::span<Collider* const> colliders;
        float mass = 0;
        Rigidbody* owner = nullptr;
        /// The outermost body of the hierarchy.
        const Rigidbody* top = nullptr;
        bool isJointed = false;
    };

    static const SimulatedBody& Of(const btCollisionObject& object);

    SimulatedBody();
    ~SimulatedBody();

    /// Builds the shape anew and joins the world, unless a pose or a size is not a number. Velocities are kept.
    void Enter(const Setup& setup);
    void Leave();
    bool IsInWorld() const { return _bullet.isInWorld(); }
    /// Whether the colliders still have the sizes and places on an object at `pose` that the shape was built from.
    bool Fits(const Pose& pose) const;
    void MoveTo(const Pose& pose);
    Pose ObjectPose() const;

    bool CanCollideWith(const SimulatedBody& other) const;
    Rigidbody* Owner() const { return _owner; }
    /// By the child index of a contact point.
    Collider& ColliderAt(int child) const;
    btRigidBody& Bullet() { return _bullet; }

private:
    struct Part {
        Collider* collider = nullptr;
        /// Relative to the object.
        RoundedBox box;
        std::unique_ptr<btCollisionShape> shape;
    };

    bool BuildParts(const Setup& setup);
    btCollisionShape& JoinParts();
    void SetMass(const Setup& setup);

    btRigidBody _bullet;
    std::vector<Part> _parts;
    std::unique_ptr<btCompoundShape> _compound;
    /// Bullet's origin relative to the object.
    Pose _frame;
    Rigidbody* _owner = nullptr;
    const Rigidbody* _top = nullptr;
    bool _isJointed = false;
    unsigned _layers = 0;
    unsigned _collisionMask = 0;
};

} // namespace engine
