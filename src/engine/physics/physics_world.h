#pragma once

#include "engine/core/ref.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/rigidbody.h"

#include <array>
#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;

namespace engine {

/// The application's colliders, bodies and joints. The frame loop steps it; game code goes through Physics.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Step(float seconds);
    /// The thread's time spent inside Bullet so far.
    double SimulationSeconds() const { return _simulationSeconds; }

    Vector3 Gravity() const { return _gravity; }
    LayerMask CollisionMask(int layer) const { return _collisionMasks[layer]; }
    /// Holds for bodies that join the simulation afterwards.
    void IgnoreCollisions(LayerMask layers, LayerMask others);

    ColliderIndex& Colliders() { return _colliders; }
    btDiscreteDynamicsWorld& Bullet();

private:
    friend class CharacterJoint;
    friend class Collider;
    friend class Rigidbody;

    struct Simulation;
    struct Touch {
        Ref<Rigidbody> body;
        Ref<Collider> collider;
        Vector3 point, normal;

        bool operator==(const Touch& other) const;
    };
    struct Overlap {
        Ref<Collider> trigger, collider;

        bool operator==(const Overlap& other) const;
    };

    void List(Rigidbody& body);
    void PrepareStep();
    void FindTouches();
    void FindOverlaps();
    void RaiseEvents();

    std::unique_ptr<Simulation> _simulation;
    double _simulationSeconds = 0;
    Vector3 _gravity{0};
    std::array<LayerMask, Layers::COUNT> _collisionMasks;

    ColliderIndex _colliders;
    std::vector<Collider*> _movedScenery;
    std::vector<Collider*> _triggers;
    std::vector<Rigidbody*> _changedBodies;
    /// Those in the simulation, each after the bodies above it.
    std::vector<Rigidbody*> _bodies;
    std::vector<CharacterJoint*> _joints;
    std::vector<Touch> _touches, _previousTouches;
    std::vector<Overlap> _overlaps, _previousOverlaps;
};

} // namespace engine
