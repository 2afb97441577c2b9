/*
 * Pairs the settings of the bare hands with the weapon that uses them. The weapon keeps one flag
 * for whether the arms show and one time at which they are due to hide. Presses and movement
 * events change these, and the update acts on them.
 */
#pragma once

#include "framework/melee/melee_weapon.h"

namespace framework {

/// When the bare hands come into view.
class UnarmedInfo final : public MeleeWeaponInfo {
public:
    struct UnarmedSettingsInfo {
        // Keeps the timed hiding in OnUpdate from happening.
        bool AlwaysShowArms = false;
        /// Seconds after the last press.
        float ArmsShowDuration = 3;
        foundation::DelayedSound ShowArmsAudio;
        // Sent to the animator on Equip, so a change shows at the next one.
        float RunAnimSpeed = 1;
        float RunAnimStartTime = 0.5f;

        ENGINE_RECORD(UnarmedSettingsInfo,
                      (AlwaysShowArms, ArmsShowDuration, ShowArmsAudio, RunAnimSpeed, RunAnimStartTime))
    };

    UnarmedSettingsInfo UnarmedSettings;

    ENGINE_ASSET(UnarmedInfo, (MeleeWeaponInfo), (UnarmedSettings))
};

/// The bare hands. The first press only raises them, and they sink again when they are left alone.
class Unarmed final : public MeleeWeapon {
public:
    void Initialize(EquipmentHandler& handler) override;
    void Equip(Item* item) override;
    void Unequip() override;
    bool TryUseOnce(std::span<const Ray> rays, int useType) override;

private:
    // These names must match the animator's parameters to the letter, spaces included.
    static constexpr NameHash animHash_Hide = "Hide";
    static constexpr NameHash animHash_Airborne = "Airborne";
    static constexpr NameHash animHash_RunSpeed = "Run Speed";
    static constexpr NameHash animHash_ArmsAreVisible = "Arms Are Visible";
    static constexpr NameHash animHash_Jumping = "Jumping";
    static constexpr NameHash animHash_Falling = "Falling";
    static constexpr NameHash animHash_Running = "Running";

    void OnUpdate() override;
    void OnStartFalling(bool isGrounded);
    void OnStartRunning();
    void OnStopRunning();
    void OnStartJumping();
    void ChangeArmsVisibility(bool show);
    void HideArms();
    // Needs at least one swing in the settings, as it takes the first one's cooldown.
    void StartCooldown() { m_NextTimeCanUse = Time::Now() + Settings().Swings.at(0).Cooldown; }

    Ref<UnarmedInfo> m_U;
    // A point in time, not a duration.
    float m_NextTimeToHideArms = 1;
    bool m_ArmsAreVisible = false;

    ENGINE_COMPONENT(Unarmed, (MeleeWeapon), ())
};

} // namespace framework
