/*
 * Describes melee attacks as data and declares the component that performs them. MeleeWeaponInfo
 * holds what all swings share and the list of swings; MeleeWeapon reads it through Settings() and
 * itself keeps only what it needs to choose the next swing.
 */
#pragma once

#include "framework/effects/surface_info.h"
#include "framework/equipment/equipment_item.h"
#include "framework/extensions/item_selection.h"
#include "player/springs/recoil_force.h"

namespace framework {

struct SwingData {
    std::string SwingName = "Strong Attack";
    // Seconds from the start of this swing until another may start. If it is shorter than
    // CastDelay, a new swing can begin before the last blow falls.
    float Cooldown = 1;
    /// Seconds from the start of the swing to the blow.
    float CastDelay = 0.4f;
    float CastRadius = 0.2f;
    // Written as a positive number; SphereCast negates it, so 15 goes out as a Delta of -15.
    float HitDamage = 15;
    // Scales the impulse along the ray that a struck rigidbody receives, and is also reported with
    // the damage.
    float HitImpact = 30;
    int AnimationIndex = 0;
    float AnimationSpeed = 1;
    foundation::DelayedSound SwingAudio;
    foundation::DelayedSound HitAudio;
    player::RecoilForce SwingCamForces;
    player::RecoilForce HitCamForces;

    ENGINE_RECORD(SwingData, (SwingName, Cooldown, CastDelay, CastRadius, HitDamage, HitImpact, AnimationIndex,
                              AnimationSpeed, SwingAudio, HitAudio, SwingCamForces, HitCamForces))
};

/// The reach and the swings of a melee weapon.
class MeleeWeaponInfo : public player::EquipmentItemInfo {
public:
    struct MeleeSettingsInfo {
        LayerMask HitMask;
        float MaxHitDistance = 1.5f;
        SurfaceEffects ImpactEffect = SurfaceEffects::Slash;
        framework::DamageType DamageType = framework::DamageType::Hit;
        // When false, TryUseContinuously refuses and only TryUseOnce swings.
        bool CanContinuouslyAttack = false;
        // When true, a pause of more than ResetSwingsDelay seconds since the last swing began
        // brings back the first in the list.
        bool ResetSwingsIfNotUsed = false;
        float ResetSwingsDelay = 1;
        ItemSelection::Method SwingSelection = ItemSelection::Method::RandomExcludeLast;
        std::vector<SwingData> Swings;

        ENGINE_RECORD(MeleeSettingsInfo, (HitMask, MaxHitDistance, ImpactEffect, DamageType, CanContinuouslyAttack,
                                          ResetSwingsIfNotUsed, ResetSwingsDelay, SwingSelection, Swings))
    };

    // ChooseSwing relies on this, as it takes the first swing without a fallback.
    void Validate() const override { Require(!MeleeSettings.Swings.empty(), "at least one swing is needed"); }

    MeleeSettingsInfo MeleeSettings;

    ENGINE_ASSET(MeleeWeaponInfo, (player::EquipmentItemInfo), (MeleeSettings))
};

/// Swings, and a moment later strikes what a sphere swept forward meets.
class MeleeWeapon : public EquipmentItem {
public:
    void Initialize(EquipmentHandler& handler) override;
    bool TryUseOnce(std::span<const Ray> rays, int useType) override;
    bool TryUseContinuously(std::span<const Ray> rays, int useType) override;
    void Validate() const override;

protected:
    // Needs m_MW, so it is usable only after Initialize. It gives the info's own settings, not a
    // copy.
    MeleeWeaponInfo::MeleeSettingsInfo& Settings() const { return m_MW->MeleeSettings; }

private:
    static constexpr NameHash animHash_SwingSpeed = "Swing Speed";
    static constexpr NameHash animHash_SwingIndex = "Swing Index";
    static constexpr NameHash animHash_Swing = "Swing";

    const SwingData& ChooseSwing();
    Routine CastRoutine(SwingData swing);
    void SphereCast(Ray ray, const SwingData& swing) const;
    void PlayImpact(const player::RecoilForce& force, const foundation::DelayedSound& sound) const;

    Ref<MeleeWeaponInfo> m_MW;
    int m_LastFreeSwing = 0;
    // A point in time, not a duration.
    float m_NextResetSwingSelectionTime = 0;

    ENGINE_COMPONENT(MeleeWeapon, (EquipmentItem), ())
};

} // namespace framework
