#pragma once

#include "player/weapons/launchers/base_weapon_launcher.h"

namespace player {

class Projectile;
class ProjectileFactory;

/// Sends a real projectile from the muzzle towards whatever lies under the crosshair.
class ProjectileWeaponLauncher final : public BaseWeaponLauncher {
public:
    /// A gun's fire wait must be longer, since the next shot or the reload cancels a projectile that has not left.
    static constexpr float MAX_SPAWN_DELAY = 0.1f;

    void Construct(ProjectileFactory& factory);
    void Validate() const override;

    void Launch(Vector3 origin, std::span<const Vector3> directions) override;

private:
    void Initialize() override;
    void Dispose() override;

    void OnReloadingStarted();
    void SpawnProjectile(Ray aim);
    void ShowVisualProjectile(bool isShown);

    /// The one that lies on the weapon while it is loaded.
    Ref<GameObject> _visualProjectile;
    /// In real time.
    float _afterLaunchDisablingDelay = MAX_SPAWN_DELAY;
    float _afterReloadEnablingDelay = 0.1f;
    Template<Projectile> _projectileTemplate;
    Ref<Transform> _launchPoint;

    Ref<ProjectileFactory> _factory;

    ENGINE_COMPONENT(ProjectileWeaponLauncher, (BaseWeaponLauncher),
                     (_visualProjectile, _afterLaunchDisablingDelay, _afterReloadEnablingDelay, _projectileTemplate,
                      _launchPoint))
};

} // namespace player
