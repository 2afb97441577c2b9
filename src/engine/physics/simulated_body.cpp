/*
 * Wraps one Bullet body made from a set of colliders. Enter turns the colliders into parts, joins
 * them into one shape, sets the mass and adds the body to the world; Leave takes it out. Bullet
 * places a body by its centre of mass, so `_frame` holds that centre relative to the object: Enter
 * and MoveTo add it, ObjectPose takes it off. Bullet merely points to the shapes, so parts are
 * replaced only after the body has left the world.
 */
#include "engine/physics/simulated_body.h"

#include "engine/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/poses.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>

namespace engine {
namespace {

/// Thin limbs turn too easily for the solver to keep a chain of them still.
constexpr float JOINTED_INERTIA_FACTOR = 1.5f;

// Serves as a weight, so only ratios matter. The small addition keeps the sum in JoinParts above
// zero for flat or empty boxes.
float Volume(const RoundedBox& box) {
    const Vector3 size = box.extents + box.radius + 1e-3f;
    return size.x * size.y * size.z;
}

btEmptyShape& EmptyShape() {
    static btEmptyShape shape;
    return shape;
}

} // namespace

const SimulatedBody& SimulatedBody::Of(const btCollisionObject& object) {
    return *static_cast<const SimulatedBody*>(object.getUserPointer());
}

// Bullet holds this address, so the object must stay where it is. The mass and empty shape stand
// in until Enter.
SimulatedBody::SimulatedBody() : _bullet(0, nullptr, &EmptyShape()) { _bullet.setUserPointer(this); }

SimulatedBody::~SimulatedBody() { Leave(); }

void SimulatedBody::Enter(const Setup& setup) {
    Leave();
    if (!IsFinite(setup.pose) || !BuildParts(setup)) return;
    _owner = setup.owner;
    _top = setup.top;
    _isJointed = setup.isJointed;
    // The order counts: the inertia comes from the shape, and placing the body updates its inertia
    // in world space from the mass.
    _bullet.setCollisionShape(&JoinParts());
    SetMass(setup);
    _bullet.setCenterOfMassTransform(ToBullet(Combine(setup.pose, _frame)));
    // Bullet derives a kinematic body's velocity from the distance to this transform. Without this
    // line, entering at a new place would look like a very fast move.
    _bullet.setInterpolationWorldTransform(_bullet.getWorldTransform());
    _bullet.forceActivationState(ACTIVE_TAG);
    _bullet.setDeactivationTime(0);
    Global<PhysicsWorld>().Bullet().addRigidBody(&_bullet);
}

void SimulatedBody::Leave() {
    if (!IsInWorld()) return;
    btDiscreteDynamicsWorld& world = Global<PhysicsWorld>().Bullet();
    // What rests on this body must not be left asleep in the air.
    btDispatcher& dispatcher = *world.getDispatcher();
    // Done before the removal, which destroys the body's manifolds.
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(index);
        if (contact.getBody0() == &_bullet) contact.getBody1()->activate();
        if (contact.getBody1() == &_bullet) contact.getBody0()->activate();
    }
    world.removeRigidBody(&_bullet);
}

bool SimulatedBody::BuildParts(const Setup& setup) {
    _parts.clear();
    _layers = _collisionMask = 0;
    for (Collider* collider : setup.colliders) {
        RoundedBox box = collider->Shape();
        if (!IsFinite(box.pose) || !Math::IsFinite(box.extents + box.radius)) return false;
        // Parts are stored relative to the object, so they hold wherever it moves.
        box.pose = Combine(Inverse(setup.pose), box.pose);
        _parts.push_back({collider, box, collider->CreateShape(box, setup.kind == EBodyKind::Dynamic)});

        const int layer = collider->GetObject().GetLayer();
        // Gathers the layers of all parts: colliders on layers 2 and 5 give bits 2 and 5, or 36.
        _layers |= 1u << layer;
        _collisionMask |= Global<PhysicsWorld>().CollisionMask(layer).bits;
        // Bullet has one friction and one bounciness for a whole body, so those of the last
        // collider count.
        _bullet.setFriction(collider->_friction);
        _bullet.setRestitution(collider->_bounciness);
    }
    return true;
}

btCollisionShape& SimulatedBody::JoinParts() {
    _compound.reset();
    // A lone part needs no compound: its shape is used directly, and its pose becomes the frame.
    _frame = _parts.size() == 1 ? _parts[0].box.pose : Pose{};
    if (_parts.empty()) return EmptyShape();
    if (_parts.size() == 1) return *_parts[0].shape;

    float volume = 0;
    for (const Part& part : _parts) {
        _frame.position += part.box.pose.position * Volume(part.box);
        volume += Volume(part.box);
    }
    // The centre is the mean weighted by volume: volumes of 1 at x = 0 and 3 at x = 4 put it at 12
    // / 4 = 3.
    _frame.position /= volume;
    _compound = std::make_unique<btCompoundShape>(false);
    for (const Part& part : _parts) {
        _compound->addChildShape(ToBullet(Combine(Inverse(_frame), part.box.pose)), part.shape.get());
    }
    return *_compound;
}

void SimulatedBody::SetMass(const Setup& setup) {
    const float mass = setup.kind == EBodyKind::Dynamic ? setup.mass : 0;
    btVector3 inertia{mass, mass, mass};
    if (mass > 0 && !_parts.empty()) _bullet.getCollisionShape()->calculateLocalInertia(mass, inertia);
    _bullet.setMassProps(mass, inertia * (_isJointed ? JOINTED_INERTIA_FACTOR : 1));
    // Follows setMassProps, which marks a body of mass 0 as static. Scenery keeps that mark; the
    // other kinds replace it.
    if (setup.kind == EBodyKind::Kinematic) _bullet.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (setup.kind == EBodyKind::Dynamic) _bullet.setCollisionFlags(0);
}

// Compares where the colliders are now with where the stored parts would be at `pose`. A body
// without parts fits anywhere.
bool SimulatedBody::Fits(const Pose& pose) const {
    return std::ranges::all_of(_parts, [&](const Part& part) {
        const RoundedBox box = part.collider->Shape();
        return IsNear(box.pose, Combine(pose, part.box.pose)) && std::abs(box.radius - part.box.radius) < 1e-3f &&
               Math::SqrLength(box.extents - part.box.extents) < 1e-6f;
    });
}

void SimulatedBody::MoveTo(const Pose& pose) {
    if (!IsFinite(pose)) return;
    const btTransform transform = ToBullet(Combine(pose, _frame));
    // A kinematic body gets its velocity, with which it pushes others, from how far it is from its last place.
    if (_bullet.isKinematicObject()) {
        _bullet.setWorldTransform(transform);
    } else {
        _bullet.setCenterOfMassTransform(transform);
    }
    if (!_bullet.isStaticObject()) _bullet.activate(true);
    // Bullet does not refresh the bounds of inactive bodies by itself, and queries of its
    // broadphase would find the old place.
    Global<PhysicsWorld>().Bullet().updateSingleAabb(&_bullet);
}

Pose SimulatedBody::ObjectPose() const { return Combine(FromBullet(_bullet.getWorldTransform()), Inverse(_frame)); }

bool SimulatedBody::CanCollideWith(const SimulatedBody& other) const {
    if (_bullet.isStaticOrKinematicObject() && other._bullet.isStaticOrKinematicObject()) return false;
    // One direction is enough because the masks are symmetrical.
    if (!(_layers & other._collisionMask)) return false;
    // The limbs of one ragdoll overlap by design, and so does the body that carries them.
    const bool isSameRig = _top && _top == other._top;
    // Within a rig, a pair is skipped if either body is jointed or is the top one. Two unjointed
    // bodies below the same top still collide.
    return !isSameRig || !(_isJointed || other._isJointed || _owner == _top || other._owner == _top);
}

Collider& SimulatedBody::ColliderAt(int child) const {
    // Bullet reports -1 for a shape that is not a compound, which then means the single part.
    // There must be at least one part; an empty shape makes no contacts.
    return *_parts[child >= 0 && child < std::ssize(_parts) ? child : 0].collider;
}

} // namespace engine
