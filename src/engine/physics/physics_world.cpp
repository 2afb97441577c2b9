/*
 * Advances the Bullet world by one step and turns contacts and trigger overlaps into events. A
 * step first brings the bodies in line with their transforms, then simulates, lets the listed
 * bodies write their results back, and compares this step's touches and overlaps with those of the
 * step before. Events come last because a handler may change a body, and that can erase it from
 * `_bodies`, which the earlier loops walk through. The collision masks are copied into a body when
 * it is built, so the pair filter never looks them up here.
 */
#include "engine/physics/physics_world.h"

#include "engine/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/simulated_body.h"
#include "engine/system/thread_clock.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>

namespace engine {
namespace {

constexpr const char* SETTINGS_FILE = "configs/physics.json";
/// Errors are mended at these rates a second, whatever the step length, so that slow motion does not fling limbs.
constexpr float JOINT_CORRECTION_RATE = 15;
constexpr float CONTACT_CORRECTION_RATE = 30;
// Caps the share of an error that one step mends. Joints reach it at steps of about 0.053 seconds,
// contacts at about 0.027.
constexpr float MAX_CORRECTION = 0.8f;
constexpr float SECONDS_UNTIL_SLEEP = 0.7f;

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return BodyOf(*a).CanCollideWith(BodyOf(*b));
    }
    // Requires that whatever enters this world carries its SimulatedBody in the user pointer.
    static const SimulatedBody& BodyOf(const btBroadphaseProxy& proxy) {
        return SimulatedBody::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }
};

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = 2048;
    return sizes;
}

// Stepping from one convex shape to the nearest point of the other and back closes in on their nearest points.
bool AreOverlapping(const Collider& a, const Collider& b) {
    // Any starting point would do for convex shapes. For spheres of radius 1 with centres 3 apart,
    // the points settle 1 apart and the answer is false.
    Vector3 onB = b.Shape().pose.position;
    for (int round = 0; round < 12; ++round) {
        const Vector3 onA = a.ClosestPoint(onB);
        onB = b.ClosestPoint(onA);
        // The limit is a squared length, so points within about 0.003 of each other count as
        // meeting.
        if (Math::SqrLength(onA - onB) < 1e-5f) return true;
    }
    return false;
}

template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

ENGINE_REGISTER(PhysicsSettings)

struct PhysicsWorld::Simulation {
    // Members are built from those above them and destroyed in reverse, so the world goes before
    // the parts it points to. Keep this order.
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// The point and normal are left out, so a contact that slides along a collider stays the same
// touch and raises no new event.
bool PhysicsWorld::Touch::operator==(const Touch& other) const {
    return body.Get() == other.body.Get() && collider.Get() == other.collider.Get();
}

bool PhysicsWorld::Overlap::operator==(const Overlap& other) const {
    return trigger.Get() == other.trigger.Get() && collider.Get() == other.collider.Get();
}

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {
    gDeactivationTime = SECONDS_UNTIL_SLEEP;
    _simulation->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_simulation->filter);
    // Bullet now refreshes the bounds of active objects alone. Whoever moves a body by hand must
    // update its bounds, as SimulatedBody::MoveTo does.
    Bullet().setForceUpdateAllAabbs(false);
    // Bodies that begin inside each other are moved apart without being given speed.
    Bullet().getSolverInfo().m_splitImpulsePenetrationThreshold = 0;

    // The masks start full because IgnoreCollisions can only clear bits.
    _collisionMasks.fill(LayerMask::Everything());
    const PhysicsSettings defaults;
    const PhysicsSettings& settings =
        Content::Exists(SETTINGS_FILE) ? Assets::Load<PhysicsSettings>(SETTINGS_FILE) : defaults;
    _gravity = settings.gravity;
    for (const auto& [layers, others] : settings.ignore) IgnoreCollisions(layers, others);
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() { return _simulation->world; }

// Clears both directions, which keeps the table symmetrical; SimulatedBody::CanCollideWith relies
// on that and tests one. Ignoring layer 3 with layer 5 takes bit 5 from mask 3 and bit 3 from mask
// 5.
void PhysicsWorld::IgnoreCollisions(LayerMask layers, LayerMask others) {
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (layers.Contains(layer)) _collisionMasks[layer].bits &= ~others.bits;
        if (others.Contains(layer)) _collisionMasks[layer].bits &= ~layers.bits;
    }
}

// Needs `_depth` to be set already. Equal depths keep their order of arrival: a new body of depth
// 0 goes between the zeros and the 1 in 0, 0, 1.
void PhysicsWorld::List(Rigidbody& body) {
    _bodies.insert(std::ranges::upper_bound(_bodies, body._depth, {}, &Rigidbody::_depth), &body);
}

void PhysicsWorld::Step(float seconds) {
    // Written this way round so that not-a-number is turned away along with zero and negative
    // steps.
    if (!(seconds > 0)) return;
    PrepareStep();
    if (!_bodies.empty()) {
        const double start = ThreadSeconds();
        btContactSolverInfo& solver = Bullet().getSolverInfo();
        // A step of 0.02 seconds mends 0.3 of a joint's error and 0.6 of a contact's; one of 0.1
        // seconds reaches the cap for both.
        solver.m_erp = Math::Min(JOINT_CORRECTION_RATE * seconds, MAX_CORRECTION);
        solver.m_erp2 = Math::Min(CONTACT_CORRECTION_RATE * seconds, MAX_CORRECTION);
        // With 0 substeps Bullet takes a single step of exactly this length instead of dividing it
        // into fixed ones.
        Bullet().stepSimulation(seconds, 0);
        _simulationSeconds += ThreadSeconds() - start;
    }
    // Bodies higher in the hierarchy come first. Writing their pose drags the objects below along,
    // and those then set their own pose over it.
    for (Rigidbody* body : _bodies) body->FinishStep(seconds);
    FindTouches();
    FindOverlaps();
    RaiseEvents();
}

void PhysicsWorld::PrepareStep() {
    for (Collider* collider : _movedScenery) collider->FollowAsScenery();
    _movedScenery.clear();
    for (Rigidbody* body : _bodies) body->Prepare();
    // Preparing a queued body may insert it into `_bodies`, so this cannot be part of the loop
    // above. One that was pushed since the last step is built already and just has its pose
    // compared.
    for (Rigidbody* body : _changedBodies) {
        body->_isQueued = false;
        body->Prepare();
    }
    _changedBodies.clear();
    for (CharacterJoint* joint : _joints) joint->Prepare();
}

void PhysicsWorld::FindTouches() {
    // Swapping keeps the memory of both lists for reuse.
    std::swap(_touches, _previousTouches);
    _touches.clear();
    const auto add = [&](const btCollisionObject& object, Collider& other, const btVector3& point, Vector3 normal) {
        Rigidbody* body = SimulatedBody::Of(object).Owner();
        // Touches go unrecorded without a subscriber, so one who subscribes during a contact hears
        // of it after the next step.
        if (!body || !body->CollisionEntered.HasSubscribers()) return;
        const Touch touch{body, &other, FromBullet(point), normal};
        if (!Contains(_touches, touch)) _touches.push_back(touch);
    };
    for (int index = 0; index < _simulation->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& contact = *_simulation->dispatcher.getManifoldByIndexInternal(index);
        // Bullet keeps a manifold while two bounds overlap, even if the shapes do not touch.
        if (contact.getNumContacts() == 0) continue;
        const btManifoldPoint& point = contact.getContactPoint(0);
        const btCollisionObject &a = *contact.getBody0(), &b = *contact.getBody1();
        // Bullet's normal points from B towards A. That is away from what A struck, and has to be
        // turned round for B.
        const Vector3 normal = FromBullet(point.m_normalWorldOnB);
        add(a, SimulatedBody::Of(b).ColliderAt(point.m_index1), point.getPositionWorldOnB(), normal);
        add(b, SimulatedBody::Of(a).ColliderAt(point.m_index0), point.getPositionWorldOnA(), -normal);
    }
}

void PhysicsWorld::FindOverlaps() {
    std::swap(_overlaps, _previousOverlaps);
    _overlaps.clear();
    for (Collider* trigger : _triggers) {
        if (!trigger->TriggerEntered.HasSubscribers() && !trigger->TriggerExited.HasSubscribers()) continue;
        const Rigidbody* ownBody = trigger->AttachedRigidbody();
        const LayerMask mask = CollisionMask(trigger->GetObject().GetLayer());
        _colliders.ForEach(trigger->WorldBounds(), mask, [&](Collider& other, Vector3, Vector3) {
            const Rigidbody* body = other.AttachedRigidbody();
            // Scenery never enters a trigger, nor do colliders of the trigger's own body. A
            // character controller counts even without a body.
            const bool canEnter = body ? body != ownBody : dynamic_cast<CharacterController*>(&other) != nullptr;
            if (canEnter && AreOverlapping(*trigger, other)) _overlaps.push_back({trigger, &other});
        });
    }
}

void PhysicsWorld::RaiseEvents() {
    for (const Touch& touch : _touches) {
        // The refs are tested right before the call, since an earlier handler may have destroyed
        // either object.
        if (!touch.body || !touch.collider || Contains(_previousTouches, touch)) continue;
        Guarded([&] { touch.body->CollisionEntered({touch.collider, touch.point, touch.normal}); });
    }
    // Exits go before entries, so a collider that passes from one trigger to another leaves the
    // first before it enters the second.
    for (const Overlap& overlap : _previousOverlaps) {
        if (!overlap.trigger || !overlap.collider || Contains(_overlaps, overlap)) continue;
        Guarded([&] { overlap.trigger->TriggerExited(*overlap.collider); });
    }
    for (const Overlap& overlap : _overlaps) {
        if (!overlap.trigger || !overlap.collider || Contains(_previousOverlaps, overlap)) continue;
        Guarded([&] { overlap.trigger->TriggerEntered(*overlap.collider); });
    }
}

} // namespace engine
