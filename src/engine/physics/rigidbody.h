#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

class btRigidBody;

namespace engine {

class CharacterJoint;
class Collider;
class SimulatedBody;

/// A force acts for the length of the next step, an impulse at once.
enum class EForceMode { Force, Impulse };
ENGINE_ENUM(EForceMode, Force, Impulse)

/// World axes.
enum class EAxes { None = 0, X = 1, Y = 2, Z = 4, All = 7 };
ENGINE_ENUM(EAxes, None, X, Y, Z, All)
ENGINE_FLAGS(EAxes)

struct Collision {
    /// What the body has struck.
    Collider* collider = nullptr;
    Vector3 point{0};
    /// Points away from that collider.
    Vector3 normal{0};
};

/// Lets physics move an object. A kinematic body below another Rigidbody, such as a limb of a walking figure, is
/// found by queries but takes no part in the simulation, so it costs next to nothing until it turns dynamic.
class Rigidbody : public Component {
public:
    /// Raised after the physics step in which the body begins to touch a collider.
    Event<const Collision&> CollisionEntered;

    /// The nearest body on or above a transform.
    static Rigidbody* Above(const Transform* transform);

    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return _isKinematic; }
    /// Turning kinematic stops the body.
    void SetKinematic(bool isKinematic);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    void SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = radiansPerSecond; }
    bool IsSleeping() const;

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Moves take effect at once, so they add up between steps; the next step pushes the body out of what it entered.
    void MovePosition(Vector3 position);
    /// A dynamic body keeps its angles about frozen axes.
    void MoveRotation(Quaternion rotation);

    Vector3 Velocity() const;
    /// Kept while the body is kinematic, and taken up if it turns dynamic.
    void SetVelocity(Vector3 velocity);
    /// Radians a second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    /// Takes away both velocities.
    void Halt();

    /// A kinematic or inactive body ignores all of these.
    void AddForce(Vector3 force, EForceMode mode = EForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, EForceMode mode = EForceMode::Force);
    void AddTorque(Vector3 torque, EForceMode mode = EForceMode::Force);
    /// Falls to nothing at `radius`, or not at all when that is 0. `upwardsModifier` lowers the apparent centre.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           EForceMode mode = EForceMode::Force);

private:
    friend class CharacterJoint;
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override { Invalidate(); }

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void ReregisterColliders();
    /// Takes the body out of the world until it is next needed.
    void Invalidate();
    /// Brings Bullet's body up to date; null when this one is not simulated.
    btRigidBody* Prepare();
    void Rebuild();
    btRigidBody* PrepareForPush(Vector3 push);
    void FinishStep(float seconds);
    btRigidBody& Bullet();
    bool IsSimulated() const;

    float _mass = 1;
    /// The share of velocity lost in a second, as an exponent.
    float _drag = 0;
    float _angularDrag = 0.5f;
    bool _useGravity = true;
    bool _isKinematic = false;
    EAxes _freezePosition = EAxes::None;
    EAxes _freezeRotation = EAxes::None;
    float _maxAngularVelocity = 20;

    bool _isRegistered = false;
    bool _isDirty = true;
    bool _isQueued = false;
    bool _isListed = false;
    bool _hasClaimedColliders = false;
    /// How many bodies lie above this one.
    int _depth = 0;
    float _secondsSincePush = 0;
    /// Where the object was when it last agreed with Bullet.
    Pose _syncedPose;
    std::unique_ptr<SimulatedBody> _simulated;
    std::vector<Collider*> _colliders;
    std::vector<CharacterJoint*> _engagedJoints;

    ENGINE_COMPONENT(Rigidbody, (Component),
                     (_mass, _drag, _angularDrag, _useGravity, _isKinematic, _freezePosition, _freezeRotation,
                      _maxAngularVelocity))
};

} // namespace engine
