#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/convex_shapes.h"
#include "engine/scene/component.h"

#include <memory>

class btCollisionShape;

namespace engine {

class Rigidbody;
class SimulatedBody;

/// A shape that queries find. It belongs to the nearest Rigidbody on or above its object, and is scenery without one.
class Collider : public Component {
public:
    /// Raised by a trigger after a physics step, for the colliders of bodies and for character controllers.
    Event<Collider&> TriggerEntered;
    /// Also raised for a collider that was switched off inside the trigger.
    Event<Collider&> TriggerExited;

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Rigidbody* AttachedRigidbody() const;

    Bounds WorldBounds() const { return Shape().WorldBounds(); }
    /// The point itself when it lies inside. This works on a disabled collider too.
    virtual Vector3 ClosestPoint(Vector3 point) const { return Shape().ClosestPoint(point); }
    virtual std::optional<SweepHit> Cast(const Sweep& sweep) const { return engine::Cast(sweep, Shape()); }
    /// The shape in the world, or the box round it.
    RoundedBox Shape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Call after a change of size.
    void Reshape() { OnMoved(); }
    /// Call after any other change that Bullet must hear of.
    void Reregister();

private:
    friend class ColliderIndex;
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class SimulatedBody;

    /// The shape under a world scale, relative to the centre and the object's rotation.
    virtual RoundedBox Measure(Vector3 scale) const = 0;
    /// Bullet's form of `shape`, round its origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const RoundedBox& shape, bool isDynamic) const;

    void OnMoved() override;
    void OnLayerChanged() override { Reregister(); }
    void OnParentChanged() override { Reregister(); }
    void Register(Rigidbody* body);
    void Unregister();
    void FollowAsScenery();

    Vector3 _center{0};
    bool _isTrigger = false;
    float _friction = 0.7f;
    float _bounciness = 0;

    ColliderIndex::Slot _slot;
    Rigidbody* _body = nullptr;
    std::unique_ptr<SimulatedBody> _scenery;
    bool _isSceneryQueued = false;

    ENGINE_COMPONENT(Collider, (Component), (_center, _isTrigger, _friction, _bounciness))
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    RoundedBox Measure(Vector3 scale) const override;

    Vector3 _size{1};

    ENGINE_COMPONENT(BoxCollider, (Collider), (_size))
};

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    RoundedBox Measure(Vector3 scale) const override;

    float _radius = 0.5f;

    ENGINE_COMPONENT(SphereCollider, (Collider), (_radius))
};

class CapsuleCollider : public Collider {
public:
    enum class EDirection { X, Y, Z };
    ENGINE_NESTED_ENUM(EDirection, X, Y, Z)

    float Radius() const { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);

private:
    RoundedBox Measure(Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    EDirection _direction = EDirection::Y;

    ENGINE_COMPONENT(CapsuleCollider, (Collider), (_radius, _height, _direction))
};

} // namespace engine
