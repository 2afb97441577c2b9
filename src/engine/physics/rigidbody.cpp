/*
 * Keeps an object's transform and its Bullet body in agreement, and applies pushes. Changes to the
 * mass, the colliders or the kind of body go through Invalidate, which takes the body out of the
 * world and queues it; Prepare rebuilds it at the next step or push. If just the transform has
 * changed, Prepare moves the body instead. After the simulation FinishStep writes Bullet's pose to
 * the transform and stores it in `_syncedPose`, by which the next Prepare tells a move made
 * elsewhere from its own.
 */
#include "engine/physics/rigidbody.h"

#include "engine/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/poses.h"
#include "engine/physics/simulated_body.h"

namespace engine {
namespace {

// Bullet takes a mass of 0 for a body that cannot move, so Rebuild raises zero, negative and
// not-a-number masses to this.
constexpr float MIN_MASS = 1e-4f;
constexpr float MAX_SPEED = 1000;
constexpr float SLEEP_SPEED = 0.12f;
constexpr float SLEEP_ANGULAR_SPEED = 0.8f;
/// Joints have no friction, so a ragdoll would creep and rock for ever. Once it has had time to fall, its slow limbs
/// are braked hard.
constexpr float JOINTED_ANGULAR_DRAG = 1.5f;
constexpr float SECONDS_TO_FALL = 1.2f;
// Also the speed below which a jointed body may fall asleep, so braked limbs come to rest.
constexpr float CREEP_SPEED = 0.3f;
constexpr float CREEP_ANGULAR_SPEED = 2;
constexpr float CREEP_DRAG = 15;

// Gives 0 for a frozen axis and 1 for a free one, to multiply a vector by: X and Z frozen give (0,
// 1, 0).
btVector3 FreeAxes(EAxes frozen) {
    const auto factor = [&](EAxes axis) { return HasFlag(frozen, axis) ? 0.0f : 1.0f; };
    return {factor(EAxes::X), factor(EAxes::Y), factor(EAxes::Z)};
}

bool IsInstant(EForceMode mode) { return mode == EForceMode::Impulse; }

Pose PoseOf(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

void LimitVelocities(btRigidBody& body, float maxAngularSpeed) {
    body.setLinearVelocity(ToBullet(Math::ClampLength(FromBullet(body.getLinearVelocity()), MAX_SPEED)));
    body.setAngularVelocity(ToBullet(Math::ClampLength(FromBullet(body.getAngularVelocity()), maxAngularSpeed)));
}

void BrakeCreep(btRigidBody& body, float seconds) {
    if (body.getLinearVelocity().length() > CREEP_SPEED) return;
    // The exponential makes the braking independent of the step length: 0.02 seconds keep about
    // 0.74 of the velocity, as do two steps of 0.01.
    const float kept = std::exp(-CREEP_DRAG * seconds);
    body.setLinearVelocity(body.getLinearVelocity() * kept);
    body.setAngularVelocity(body.getAngularVelocity() * kept);
}

void Stop(btRigidBody& body) {
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    body.clearForces();
}

} // namespace

ENGINE_REGISTER(Rigidbody)

Rigidbody* Rigidbody::Above(const Transform* transform) {
    // The search begins at the transform itself. To find a body strictly above, pass the parent,
    // as Rebuild does.
    for (; transform; transform = transform->Parent()) {
        Rigidbody* body = transform->GetObject().GetComponent<Rigidbody>();
        if (body && !body->IsDestroyed()) return body;
    }
    return nullptr;
}

Rigidbody::Rigidbody() = default;

// Colliders hold a plain pointer to their body, which would dangle otherwise.
Rigidbody::~Rigidbody() {
    for (Collider* collider : _colliders) collider->_body = nullptr;
}

// A body that turns kinematic loses its velocity wherever it is. One that turns dynamic loses it
// if it was in the world; outside, the velocity is what SetVelocity stored, and is kept for the
// simulation to take up.
void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    // Bullet's velocity of a kinematic body is only that of its last move.
    if (isKinematic ? _simulated != nullptr : IsSimulated()) Stop(Bullet());
    _isKinematic = isKinematic;
    Invalidate();
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    Invalidate();
}

bool Rigidbody::IsSleeping() const { return IsSimulated() && !_simulated->Bullet().isActive(); }

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }

Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }

// Only the transform moves here. Prepare notices the difference from `_syncedPose` and passes it
// on to Bullet.
void Rigidbody::MovePosition(Vector3 position) {
    if (Math::IsFinite(position)) GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!Math::IsFinite(rotation)) return;
    if (!_isKinematic && _freezeRotation != EAxes::None) {
        // With Y frozen, turning from angles (0, 30, 0) to (10, 90, 0) gives (10, 30, 0).
        const Vector3 free = FromBullet(FreeAxes(_freezeRotation));
        rotation = Math::Euler(Math::EulerAngles(rotation) * free + Math::EulerAngles(Rotation()) * (1.0f - free));
    }
    GetTransform().SetRotation(rotation);
}

Vector3 Rigidbody::Velocity() const {
    // Asks for a Bullet body, not for one in the world, because a body outside keeps its velocity
    // too.
    return _simulated ? FromBullet(_simulated->Bullet().getLinearVelocity()) : Math::Zero;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Math::IsFinite(velocity)) return;
    // Leaving the world first lets a SetKinematic(false) that follows keep this velocity; it would
    // stop a body still in the world.
    if (_isKinematic && IsSimulated()) Invalidate();
    // Creates the Bullet body if there is none yet. The speed limit is applied later, by a push or
    // by FinishStep.
    Bullet().setLinearVelocity(ToBullet(velocity) * FreeAxes(_freezePosition));
    Bullet().activate();
}

Vector3 Rigidbody::AngularVelocity() const {
    return _simulated ? FromBullet(_simulated->Bullet().getAngularVelocity()) : Math::Zero;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!Math::IsFinite(velocity)) return;
    if (_isKinematic && IsSimulated()) Invalidate();
    Bullet().setAngularVelocity(ToBullet(velocity) * FreeAxes(_freezeRotation));
    Bullet().activate();
}

void Rigidbody::Halt() {
    if (_simulated) Stop(Bullet());
}

void Rigidbody::AddForce(Vector3 force, EForceMode mode) {
    if (btRigidBody* body = PrepareForPush(force)) {
        AddForceAtPosition(force, FromBullet(body->getCenterOfMassPosition()), mode);
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, EForceMode mode) {
    // The sum is not finite if either vector is not, so one test covers both.
    btRigidBody* body = PrepareForPush(force + position);
    if (!body) return;
    // A force is turned into the impulse it gives over one step: 10 over 0.02 seconds is 0.2,
    // which changes the speed of a mass of 2 by 0.1. The velocity shows it at once.
    const float seconds = IsInstant(mode) ? 1 : Time::StepLength();
    body->applyImpulse(ToBullet(force) * seconds, ToBullet(position) - body->getCenterOfMassPosition());
    LimitVelocities(*body, _maxAngularVelocity);
}

void Rigidbody::AddTorque(Vector3 torque, EForceMode mode) {
    btRigidBody* body = PrepareForPush(torque);
    if (!body) return;
    const btVector3 push = ToBullet(torque) * (IsInstant(mode) ? 1 : Time::StepLength());
    // The angular factor is 0 on frozen axes, so torque about them is lost.
    body->setAngularVelocity(body->getAngularVelocity() +
                             body->getInvInertiaTensorWorld() * push * body->getAngularFactor());
    LimitVelocities(*body, _maxAngularVelocity);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, EForceMode mode) {
    const btRigidBody* body = PrepareForPush(center);
    if (!body) return;
    const Vector3 centerOfMass = FromBullet(body->getCenterOfMassPosition());
    // Starting from the centre of mass gives a body without colliders a point to push at.
    Vector3 nearest = centerOfMass;
    for (const Collider* collider : _colliders) {
        const Vector3 point = collider->ClosestPoint(center);
        if (Math::Distance(point, center) < Math::Distance(nearest, center)) nearest = point;
    }
    // With a radius of 4, a nearest point 1 away gets 0.75 of the force, and one 4 or more away
    // gets none.
    const float falloff = radius > 0 ? 1 - Math::Clamp01(Math::Distance(nearest, center) / radius) : 1;
    const Vector3 away = Math::Normalized(centerOfMass - center + Math::Up * upwardsModifier);
    // A blast exactly at the centre of mass has no direction, so it pushes upwards. Pushing at the
    // nearest point lets the body spin.
    AddForceAtPosition((away == Math::Zero ? Math::Up : away) * force * falloff, nearest, mode);
}

btRigidBody* Rigidbody::PrepareForPush(Vector3 push) {
    btRigidBody* body = _isKinematic || !Math::IsFinite(push) ? nullptr : Prepare();
    if (body) body->activate();
    // Restarts the time that a ragdoll may fall before BrakeCreep slows it.
    _secondsSincePush = 0;
    return body;
}

void Rigidbody::OnEnable() {
    // Must precede Invalidate, which queues registered bodies alone.
    _isRegistered = true;
    Invalidate();
    ReregisterColliders();
}

void Rigidbody::OnDisable() {
    // May still queue the body, as it is registered until the next line; the last line takes it
    // off the queue again.
    Invalidate();
    _isRegistered = false;
    if (std::exchange(_isQueued, false)) std::erase(Global<PhysicsWorld>()._changedBodies, this);
}

// Runs until the list is empty, so it depends on Reregister detaching the collider from this body.
void Rigidbody::OnDestroy() {
    while (!_colliders.empty()) _colliders.back()->Reregister();
}

// Colliders that were there before the body are still scenery, or part of a body further up.
void Rigidbody::ReregisterColliders() {
    // Needed at the first enabling only, because colliders stay attached while the body is
    // disabled.
    if (std::exchange(_hasClaimedColliders, true)) return;
    for (Collider* collider : GetObject().GetComponentsInChildren<Collider>()) {
        if (collider->_body != this && collider->AttachedRigidbody() == this) collider->Reregister();
    }
}

void Rigidbody::Attach(Collider& collider) {
    _colliders.push_back(&collider);
    Invalidate();
}

void Rigidbody::Detach(Collider& collider) {
    std::erase(_colliders, &collider);
    Invalidate();
}

// Joints let go before the body leaves the world, since they act on its Bullet body. Several calls
// between two steps cost one rebuild, as the flag admits the body to the queue once.
void Rigidbody::Invalidate() {
    PhysicsWorld& world = Global<PhysicsWorld>();
    while (!_engagedJoints.empty()) _engagedJoints.back()->Disengage();
    if (_simulated) _simulated->Leave();
    if (std::exchange(_isListed, false)) std::erase(world._bodies, this);
    _isDirty = true;
    if (_isRegistered && !std::exchange(_isQueued, true)) world._changedBodies.push_back(this);
}

btRigidBody* Rigidbody::Prepare() {
    if (!_isRegistered) return nullptr;
    if (_isDirty) {
        Rebuild();
    } else if (_isListed) {
        const Pose pose = PoseOf(GetTransform());
        // A listed body is outside the world if its pose was not finite, and gets another try
        // here. Fits fails when a collider was resized or moved relative to the object.
        if (!IsSimulated() || !_simulated->Fits(pose)) {
            while (!_engagedJoints.empty()) _engagedJoints.back()->Disengage();
            Rebuild();
        } else if (!IsNear(pose, _syncedPose)) {
            // Skipped for differences within rounding, because a move wakes the body.
            _simulated->MoveTo(_syncedPose = pose);
        }
    }
    return IsSimulated() ? &_simulated->Bullet() : nullptr;
}

void Rigidbody::Rebuild() {
    _isDirty = false;
    _secondsSincePush = 0;
    const Rigidbody* top = this;
    // Counts the bodies above and ends with `top` as the highest: with two above, `_depth` is 2. A
    // body with none above is its own top. List sorts by this depth, so it comes first.
    for (_depth = 0; const Rigidbody* above = Above(top->GetTransform().Parent()); ++_depth) top = above;
    // Leaves the body unlisted and out of the world, so later calls to Prepare return null without
    // looking at its pose.
    if (_isKinematic && (top != this || _colliders.empty())) return;
    if (!std::exchange(_isListed, true)) Global<PhysicsWorld>().List(*this);

    const bool isJointed = GetObject().GetComponent<CharacterJoint>() != nullptr;
    btRigidBody& body = Bullet();
    _syncedPose = PoseOf(GetTransform());
    _simulated->Enter({_isKinematic ? EBodyKind::Kinematic : EBodyKind::Dynamic, _syncedPose, _colliders,
                       _mass > MIN_MASS ? _mass : MIN_MASS, this, top, isJointed});
    // Has to follow Enter: adding a body to the world overwrites its gravity with the world's, and
    // Bullet works out the pull from the mass set there.
    body.setGravity(ToBullet(_useGravity ? Global<PhysicsWorld>().Gravity() : Math::Zero));
    body.setLinearFactor(FreeAxes(_freezePosition));
    body.setAngularFactor(FreeAxes(_freezeRotation));
    // Bullet wants the share of velocity lost in a second. An angular drag of 0.5 becomes about
    // 0.39; a joint raises the exponent to 2 and the share to about 0.86.
    body.setDamping(1 - std::exp(-_drag), 1 - std::exp(-_angularDrag - (isJointed ? JOINTED_ANGULAR_DRAG : 0)));
    body.setSleepingThresholds(isJointed ? CREEP_SPEED : SLEEP_SPEED,
                               isJointed ? CREEP_ANGULAR_SPEED : SLEEP_ANGULAR_SPEED);
}

void Rigidbody::FinishStep(float seconds) {
    if (_isKinematic || !IsSimulated()) return;
    btRigidBody& body = Bullet();
    // A sleeping body stays where it is, even when the one above it has just dragged its object along.
    if (!body.isActive() && IsNear(PoseOf(GetTransform()), _syncedPose)) return;
    const Pose pose = _simulated->ObjectPose();
    if (!IsFinite(pose)) {
        Stop(body);
        // The body stays listed and its transform keeps the last pose it had, so the next Prepare
        // rebuilds it from there, at rest.
        _simulated->Leave();
        return;
    }
    LimitVelocities(body, _maxAngularVelocity);
    _secondsSincePush += seconds;
    if (!_engagedJoints.empty() && _secondsSincePush > SECONDS_TO_FALL) BrakeCreep(body, seconds);
    // Sets the world pose, which undoes any drag from a body above that finished earlier.
    GetTransform().SetPose(pose.position, pose.rotation);
    _syncedPose = pose;
}

btRigidBody& Rigidbody::Bullet() {
    if (!_simulated) _simulated = std::make_unique<SimulatedBody>();
    return _simulated->Bullet();
}

bool Rigidbody::IsSimulated() const { return _simulated && _simulated->IsInWorld(); }

} // namespace engine
