/*
 * Announces a shot at once and spawns one projectile per direction after a delay. The delayed
 * calls belong to this object, so the next shot, a reload or Dispose cancels those still pending.
 * A separate visual projectile is hidden at the spawn and shown again some time after a reload
 * starts.
 */
#include "player/weapons/launchers/projectile_weapon_launcher.h"

#include "engine/tween/tween.h"
#include "foundation/haptics/vibrations_controller.h"
#include "foundation/sounds/sfx_manager.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/launchers/projectile.h"
#include "player/weapons/launchers/projectile_factory.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace player {

ENGINE_REGISTER(ProjectileWeaponLauncher)

void ProjectileWeaponLauncher::Construct(ProjectileFactory& factory) { _factory = factory; }

void ProjectileWeaponLauncher::Validate() const {
    Require(_projectileTemplate && _launchPoint, "a launcher needs a _projectileTemplate and a _launchPoint");
    // Launch cancels whatever is pending, so a longer delay could let the next shot drop a
    // projectile not yet spawned.
    Require(_afterLaunchDisablingDelay <= MAX_SPAWN_DELAY, "_afterLaunchDisablingDelay may outlast the fire wait");
}

void ProjectileWeaponLauncher::Launch(Vector3 origin, std::span<const Vector3> directions) {
    Tween::Kill(this);
    AnnounceShot(origin, directions);
    for (const Vector3& direction : directions) {
        const Ray aim{origin, direction};
        // The aim is captured by value, because the span of directions may be gone when the call
        // runs.
        Tween::DelayedCall(this, _afterLaunchDisablingDelay, [this, aim] { SpawnProjectile(aim); }).RealTime();
    }
}

void ProjectileWeaponLauncher::Initialize() {
    Gun().Clip().ReloadingStarted.Add(this, &ProjectileWeaponLauncher::OnReloadingStarted);
}

void ProjectileWeaponLauncher::Dispose() {
    Gun().Clip().ReloadingStarted.RemoveAll(this);
    Tween::Kill(this);
}

void ProjectileWeaponLauncher::OnReloadingStarted() {
    Tween::Kill(this);
    Tween::DelayedCall(this, _afterReloadEnablingDelay, [this] { ShowVisualProjectile(true); });
}

void ProjectileWeaponLauncher::SpawnProjectile(Ray aim) {
    const Vector3 position = _launchPoint->Position();
    // The aim starts at its own origin but the projectile at the launch point: with a hit at (0,
    // 0, 10) and a launch point at (1, 0, 0), it faces (-1, 0, 10). With no hit it flies parallel
    // to the aim.
    const std::optional<RaycastHit> hit = Physics::Raycast(aim, Bullet().RaycastDistance(), Bullet().HitMask());
    const Quaternion rotation = Math::LookRotation(hit ? hit->point - position : aim.direction);
    if (Projectile* projectile = _factory->InstantiateTemplate(_projectileTemplate, position, rotation, Bullet()))
        projectile->Fly(position, rotation);
    ShowVisualProjectile(false);
}

void ProjectileWeaponLauncher::ShowVisualProjectile(bool isShown) {
    if (_visualProjectile) _visualProjectile->SetActive(isShown);
}

} // namespace player
