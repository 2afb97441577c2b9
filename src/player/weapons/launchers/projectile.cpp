/*
 * Moves a projectile by its Rigidbody and traces the stretch covered in each physics step.
 * Initialize must precede Fly, which takes speed and damage from the stored bullet config. Fly
 * sets _isActive, a stopping hit or a disable clears it, and physics steps do nothing while it is
 * false.
 */
#include "player/weapons/launchers/projectile.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/pools/parentable_pool_object.h"
#include "foundation/pools/self_despawner.h"
#include "player/damage/damage_applier.h"

namespace player {

ENGINE_REGISTER(Projectile)

void Projectile::Construct(DamageApplier& damageApplier) {
    _path.emplace(damageApplier, GetObject().InstanceId(), EDamageType::Projectile);
}

void Projectile::Validate() const {
    Require(GetComponent<Rigidbody>(), "a projectile needs a Rigidbody");
    Require(GetComponent<foundation::SelfDespawner>(), "a projectile that misses must return itself to its pool");
}

void Projectile::Initialize(const BulletConfig& bulletConfig) {
    _bulletConfig = bulletConfig;
    _currentDamage = _bulletConfig.RollDamage();
    _rigidbody->SetVelocity(GetTransform().Forward() * _bulletConfig.Speed());
}

void Projectile::Fly(Vector3 position, Quaternion rotation) {
    GetTransform().SetPose(position, rotation);
    // Without this, a reused projectile would sweep its first stretch from where its last flight
    // ended.
    _lastPosition = position;
    _currentDamage = _bulletConfig.RollDamage();
    // StopFly may have left the body kinematic, so that is undone before the velocity is set.
    _rigidbody->SetKinematic(false);
    _rigidbody->SetVelocity(GetTransform().Forward() * _bulletConfig.Speed());
    _isActive = true;
}

void Projectile::OnCreate() { _rigidbody = GetComponent<Rigidbody>(); }

void Projectile::OnPhysicsStep() {
    if (!_isActive) return;
    // The exchange returns the old position and stores the new: from x = 10 to x = 12, the ray
    // starts at 10 and is 2 long.
    const Vector3 start = std::exchange(_lastPosition, GetTransform().Position());
    const Vector3 travel = _lastPosition - start;
    const auto stop =
        _path->TryHit(_bulletConfig, {start, Math::Normalized(travel)}, Math::Length(travel), _currentDamage);
    if (stop) StopFly(*stop);
}

void Projectile::StopFly(const RaycastHit& hit) {
    _isActive = false;
    if (const auto parentable = GetComponent<foundation::ParentablePoolObject>()) {
        Transform& transform = GetTransform();
        // The tilt comes before the offset, which follows the tilted forward axis; the default of
        // -0.35 sets the projectile back by that much from the hit point.
        transform.Rotate({Random::Range(-_randomRotation.x, _randomRotation.x),
                          Random::Range(-_randomRotation.y, _randomRotation.y), 0});
        transform.SetPosition(hit.point + transform.Forward() * _penetrationOffset);
        _rigidbody->SetKinematic(true);
        if (parentable->TryConnectToParent(hit.collider->GetTransform())) return;
    }
    // Reached when there is no ParentablePoolObject or the connection is refused.
    GetObject().SetActive(false);
}

} // namespace player
