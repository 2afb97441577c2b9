/*
 * Turns an authored joint between two rigid bodies into a Bullet constraint once both are
 * simulated. Enabling only lists the joint with the PhysicsWorld; Prepare() builds the constraint
 * through Engage() while there is none. Disengage() undoes that, and runs before the connected
 * body changes or the joint is disabled.
 */
#include "engine/physics/character_joint.h"

#include "engine/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// The solver's angles are ambiguous at a right angle to the side.
constexpr float MAX_SIDE_LIMIT = 75;

} // namespace

ENGINE_REGISTER(CharacterJoint)

CharacterJoint::CharacterJoint() = default;
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    // Has to come before the assignment, as Disengage() takes the joint off the list of the body
    // it is still connected to.
    Disengage();
    _connectedBody = body;
    if (body) _restRotation = Math::Inverse(body->Rotation()) * GetTransform().Rotation();
}

void CharacterJoint::OnCreate() {
    _body = GetObject().GetComponent<Rigidbody>();
    if (_body) _body->Invalidate();
    SetConnectedBody(_connectedBody);
}

void CharacterJoint::OnEnable() { Global<PhysicsWorld>()._joints.push_back(this); }

void CharacterJoint::OnDisable() {
    Disengage();
    std::erase(Global<PhysicsWorld>()._joints, this);
}

void CharacterJoint::Prepare() {
    if (!_constraint) Engage();
}

void CharacterJoint::Engage() {
    if (!_body || !_body->IsSimulated() || !_connectedBody || !_connectedBody->IsSimulated()) return;
    if (_body == _connectedBody || (_body->IsKinematic() && _connectedBody->IsKinematic())) return;

    // The joint's own space has x along the bend axis and z along the limb.
    const Quaternion axes = Math::LookRotation(_twistAxis, Math::Cross(_twistAxis, _bendAxis));
    const Vector3 pivot = GetTransform().TransformPoint(_anchor);
    btRigidBody& own = _body->Bullet();
    btRigidBody& other = _connectedBody->Bullet();
    // Both frames share the pivot, but the other body's is turned to where the limb would be at
    // rest. In the rest pose the two coincide, so the angles are zero there.
    const auto frameIn = [&](const btRigidBody& body, Quaternion rotation) {
        return body.getWorldTransform().inverseTimes(ToBullet(Pose{pivot, rotation * axes}));
    };
    // With the limb as Bullet's first body, its angles are those of the limb against its rest pose.
    _constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(own, other, frameIn(own, GetTransform().Rotation()),
                                                         frameIn(other, _connectedBody->Rotation() * _restRotation));
    const float side = Math::Min(_sideLimit, MAX_SIDE_LIMIT);
    // The defaults allow -40 to 40 degrees about x, 30 either way about y and 20 about z. Movement
    // along the axes is left locked, as Bullet starts out.
    _constraint->setAngularLowerLimit(btVector3{_bendLimits.x, -side, -_twistLimit} * Math::Deg2Rad);
    _constraint->setAngularUpperLimit(btVector3{_bendLimits.y, side, _twistLimit} * Math::Deg2Rad);
    Global<PhysicsWorld>().Bullet().addConstraint(_constraint.get(), true);
    _body->_engagedJoints.push_back(this);
    _connectedBody->_engagedJoints.push_back(this);
}

void CharacterJoint::Disengage() {
    if (!_constraint) return;
    Global<PhysicsWorld>().Bullet().removeConstraint(_constraint.get());
    _constraint.reset();
    // Sleeping bodies would not react to the loss of the joint, so both are woken.
    for (Rigidbody* body : {_body.Get(), _connectedBody.Get()}) {
        std::erase(body->_engagedJoints, this);
        body->Bullet().activate();
    }
}

} // namespace engine
