/*
 * Declares a flashlight item and the asset that holds its timing, sounds and camera force, while
 * the light itself is set on the component.
 */
#pragma once

#include "framework/equipment/equipment_item.h"

namespace framework {

class LightEffect;

/// How a flashlight's switch is pressed.
class FlashlightInfo final : public player::EquipmentItemInfo {
public:
    struct FlashlightSettingsInfo {
        // Seconds from the press to the change of the light, and also the shortest time between
        // two presses.
        float SwitchDuration = 0.5f;
        // Goes to the animator only; SwitchDuration does not scale with it.
        float AnimSwitchSpeed = 1;
        foundation::DelayedSound SwitchOnClip;
        foundation::DelayedSound SwitchOffClip;
        player::DelayedCameraForce SwitchPressCamForce;

        ENGINE_RECORD(FlashlightSettingsInfo,
                      (SwitchDuration, AnimSwitchSpeed, SwitchOnClip, SwitchOffClip, SwitchPressCamForce))
    };

    FlashlightSettingsInfo FlashlightSettings;

    ENGINE_ASSET(FlashlightInfo, (player::EquipmentItemInfo), (FlashlightSettings))
};

/// Each use switches a light on or off.
class Flashlight final : public EquipmentItem {
public:
    struct LightSettings {
        Ref<LightEffect> Light;
        // Passed to the light both when it is played and when it is stopped.
        bool LightFadeIn = false;

        ENGINE_RECORD(LightSettings, (Light, LightFadeIn))
    };

    void Initialize(EquipmentHandler& handler) override;
    void Equip(Item* item) override;
    bool TryUseOnce(std::span<const Ray> rays, int useType) override;

private:
    static constexpr NameHash animHash_UseSpeed = "Use Speed";
    static constexpr NameHash animHash_Use = "Use";

    Routine SwitchRoutine();

    LightSettings m_FlashlightSettings;

    Ref<FlashlightInfo> m_F;
    // The state last asked for, which runs ahead of the light by SwitchDuration. As it begins
    // false, the first use switches on.
    bool m_LastSwitchState = false;

    ENGINE_COMPONENT(Flashlight, (EquipmentItem), (m_FlashlightSettings))
};

} // namespace framework
