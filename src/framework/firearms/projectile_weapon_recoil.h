#pragma once

#include <span>

#include "framework/entities/player.h"
#include "framework/equipment/equipment_component.h"
#include "player/weapons/configs/projectile_weapon_recoil_info.h"

namespace framework {

class ProjectileWeapon;

/// Kicks the view model and the camera at each shot of the weapon beside it, walks the aim along a pattern while it
/// fires, and afterwards brings the aim back.
class ProjectileWeaponRecoil final : public PlayerComponent, public IEquipmentComponent {
public:
    /// Takes that share off each axis, but not past 0.
    static void RemoveRecoil(Vector2& recoil, float amount) { recoil *= Math::Max(1 - amount, 0); }

    void Initialize(EquipmentItem& item) override;
    void OnSelected() override;
    void Validate() const override;

private:
    void OnDisable() override;
    void OnUpdate() override;

    void AddImpulseRecoil(std::span<const Vector3> impactPoints);
    void ApplyModelRecoilForce(const player::RecoilForce& force, float multiplier) const;
    void ApplyCamRecoilForce(const player::RecoilForce& force, float multiplier) const;
    void AddDryFireForce() { ApplyModelRecoilForce(m_RecoilInfo->ViewModelRecoil.DryFireForce, 1); }
    void ChangeFireModeForce() { ApplyModelRecoilForce(m_RecoilInfo->ViewModelRecoil.ChangeFireModeForce, 1); }
    float AimFactor() const { return GetPlayer()->Aim.Active() ? m_RecoilInfo->CameraRecoil.AimMultiplier : 1; }

    void StartRecoil();
    void StopRecoil();
    Routine RecoilControlRoutine();
    void FollowPattern(PlayerCamera& camera);
    void ControlRecoil(PlayerCamera& camera);

    Ref<player::ProjectileWeaponRecoilInfo> m_RecoilInfo;

    Ref<ProjectileWeapon> m_Weapon;
    bool m_AdditiveRecoilActive = false;
    bool m_RecoilControlActive = false;
    float m_RecoilStartTime = 0;
    /// The turn that would undo the pattern, now and when the control began.
    Vector2 m_RecoilToAdd{0};
    Vector2 m_RecoilToAddStart{0};
    /// The speed of the control.
    float m_RecoilFrameRemove = 0;
    RoutineHandle m_RecoilControlRoutine;

    ENGINE_COMPONENT(ProjectileWeaponRecoil, (PlayerComponent), (m_RecoilInfo))
};

} // namespace framework
