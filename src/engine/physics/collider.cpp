/*
 * Measures colliders in the world and keeps them registered with the physics. An enabled collider
 * is in the index that queries search, and also takes one of three roles: a listed trigger, a part
 * of a rigid body, or scenery with a static body of its own. Moves and changes of size mark its
 * bounds stale and queue scenery to follow, while a change of role, layer or parent unregisters it
 * and registers it afresh.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulated_body.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <glm/common.hpp>

namespace engine {
namespace {

/// Bullet cannot work with a shape that has no thickness.
constexpr float MIN_HALF_SIZE = 0.002f;

} // namespace

ENGINE_REGISTER(BoxCollider)
ENGINE_REGISTER(SphereCollider)
ENGINE_REGISTER(CapsuleCollider)

Collider::Collider() = default;
// Defined here because unique_ptr needs the whole SimulatedBody to delete it, and the header only
// declares it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Reregister();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    Reshape();
}

Rigidbody* Collider::AttachedRigidbody() const { return Rigidbody::Above(&GetTransform()); }

RoundedBox Collider::Shape() const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.WorldScale();
    const Quaternion rotation = transform.Rotation();
    RoundedBox shape = Measure(scale);
    // The centre is scaled before it is rotated: a centre of (0, 1, 0) under a scale of 2 lies 2
    // units along the object's own y axis. Measure() may add an offset, as a mesh does.
    shape.pose = {transform.Position() + rotation * (_center * scale + shape.pose.position), rotation};
    return shape;
}

std::unique_ptr<btCollisionShape> Collider::CreateShape(const RoundedBox& shape, bool) const {
    const Vector3 extents = shape.extents;
    if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(extents, MIN_HALF_SIZE)));
    const float radius = Math::Max(shape.radius, MIN_HALF_SIZE);
    // Bullet's capsule height runs between the centres of its end caps. A radius of 0.5 with an
    // extent of 0.5 gives a height of 1, and 2 from tip to tip.
    if (extents.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * extents.x);
    if (extents.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * extents.y);
    if (extents.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * extents.z);
    return std::make_unique<btSphereShape>(radius);
}

void Collider::OnEnable() {
    GetTransform().WatchMoves();
    Register(AttachedRigidbody());
}

void Collider::OnDisable() { Unregister(); }

void Collider::OnMoved() {
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.Colliders().MarkStale(*this);
    // The flag keeps a collider that moves several times from being queued twice.
    if (_scenery && !std::exchange(_isSceneryQueued, true)) world._movedScenery.push_back(this);
}

void Collider::Register(Rigidbody* body) {
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.Colliders().Add(*this, GetObject().GetLayer());
    if (_isTrigger) {
        world._triggers.push_back(this);
    } else if (body) {
        _body = body;
        _body->Attach(*this);
    } else {
        _scenery = std::make_unique<SimulatedBody>();
        OnMoved();
    }
}

void Collider::Unregister() {
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.Colliders().Remove(*this);
    if (std::exchange(_isSceneryQueued, false)) std::erase(world._movedScenery, this);
    // The role is read from what Register() set up, not from `_isTrigger`, which SetTrigger() has
    // already changed by the time this runs.
    if (!_body && !_scenery) std::erase(world._triggers, this);
    if (_body) std::exchange(_body, nullptr)->Detach(*this);
    _scenery.reset();
}

void Collider::Reregister() {
    // Without a slot the collider is not registered, and OnEnable() will pick up the change.
    if (_slot.layer < 0) return;
    Unregister();
    Register(AttachedRigidbody());
}

void Collider::FollowAsScenery() {
    _isSceneryQueued = false;
    Collider* const self[] = {this};
    const Pose pose = Shape().pose;
    if (_scenery->IsInWorld() && _scenery->Fits(pose)) {
        _scenery->MoveTo(pose);
    } else {
        _scenery->Enter({.kind = EBodyKind::Static, .pose = pose, .colliders = self});
    }
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Reshape();
}

RoundedBox BoxCollider::Measure(Vector3 scale) const { return {.extents = glm::abs(_size * scale) * 0.5f}; }

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

RoundedBox SphereCollider::Measure(Vector3 scale) const {
    // A sphere stays round under uneven scale by taking the largest axis: 0.5 under (1, 2, 3)
    // becomes 1.5.
    const Vector3 radii = glm::abs(scale * _radius);
    return {.radius = Math::Max(radii.x, Math::Max(radii.y, radii.z))};
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

RoundedBox CapsuleCollider::Measure(Vector3 scale) const {
    const int axis = static_cast<int>(_direction);
    const Vector3 radii = glm::abs(scale * _radius);
    RoundedBox shape{.radius = Math::Max(radii[(axis + 1) % 3], radii[(axis + 2) % 3])};
    // The caps are part of the height, so a height of 2 and a radius of 0.5 leave an extent of
    // 0.5. A capsule shorter than its own width becomes a sphere.
    shape.extents[axis] = Math::Max(std::abs(_height * scale[axis]) * 0.5f - shape.radius, 0);
    return shape;
}

} // namespace engine
