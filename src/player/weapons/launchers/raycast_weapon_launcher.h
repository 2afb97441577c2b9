#pragma once

#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/launchers/bullet_path.h"

namespace player {

/// Traces each pellet at once, and plans its hits for the moments at which it would arrive.
class RaycastWeaponLauncher final : public BaseWeaponLauncher {
public:
    void Construct(DamageApplier& damageApplier);

    void Launch(Vector3 origin, std::span<const Vector3> directions) override;

private:
    std::optional<BulletPath> _path;

    ENGINE_COMPONENT(RaycastWeaponLauncher, (BaseWeaponLauncher), ())
};

} // namespace player
