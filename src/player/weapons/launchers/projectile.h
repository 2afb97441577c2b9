#pragma once

#include "player/weapons/configs/bullet_config.h"
#include "player/weapons/launchers/bullet_path.h"

namespace engine {
class Rigidbody;
}

namespace player {

/// An arrow or a bolt in flight. It hits what each physics step carries it through, and sticks where it stops.
class Projectile final : public Component {
public:
    void Construct(DamageApplier& damageApplier);
    void Validate() const override;

    void Initialize(const BulletConfig& bulletConfig);
    void Fly(Vector3 position, Quaternion rotation);
    bool IsFlying() const { return _isActive; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override { _isActive = false; }

    void StopFly(const RaycastHit& hit);

    /// From the hit point along its own axis, once it is stuck.
    float _penetrationOffset = -0.35f;
    /// The most that it tilts then, in degrees of pitch and yaw.
    Vector2 _randomRotation{0};

    BulletConfig _bulletConfig;
    std::optional<BulletPath> _path;
    Ref<Rigidbody> _rigidbody;
    Vector3 _lastPosition{0};
    float _currentDamage = 0;
    bool _isActive = false;

    ENGINE_COMPONENT(Projectile, (Component), (_penetrationOffset, _randomRotation))
};

} // namespace player
