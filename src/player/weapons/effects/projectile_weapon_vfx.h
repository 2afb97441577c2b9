/*
 * Declares the gun component that answers its launcher's shots with pooled effects. The anchors
 * and the light are authored on the component, while the settings and the launcher come from
 * Construct.
 */
#pragma once

#include <span>

#include "player/weapons/gun_component.h"

namespace framework {
class LightEffect;
}

namespace player {

class BaseWeaponLauncher;
class ProjectileWeaponVFXInfo;

/// Shows each shot: tracers, the muzzle flash and its light, and the casing.
class ProjectileWeaponVFX final : public GunComponent {
public:
    void Construct(ProjectileWeaponVFXInfo& vfxInfo, BaseWeaponLauncher& launcher);
    void Validate() const override;

private:
    void Initialize() override;
    void Dispose() override;

    void OnLaunched(Vector3 origin, std::span<const Vector3> directions, float speed);
    void SpawnEffects(std::span<const Vector3> directions);
    void SpawnTracers(std::span<const Vector3> directions);
    void SpawnMuzzleFlash();
    Routine SpawnCasingRoutine();

    // Without it there are no tracers and no flash; the light and the casing do not need it.
    Ref<Transform> _muzzleTransform;
    Ref<Transform> m_CasingEjectionPoint;
    // Starts off, so setting m_LightEffect alone does not light the shot.
    bool _isEnabledLight = false;
    Ref<framework::LightEffect> m_LightEffect;

    Ref<ProjectileWeaponVFXInfo> _vfxInfo;
    Ref<BaseWeaponLauncher> _launcher;

    ENGINE_COMPONENT(ProjectileWeaponVFX, (GunComponent),
                     (_muzzleTransform, m_CasingEjectionPoint, _isEnabledLight, m_LightEffect))
};

} // namespace player
