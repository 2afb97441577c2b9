#pragma once

#include "framework/equipment/equipment_item.h"

namespace framework {

/// How much a healing item heals, and when.
class HealingItemInfo final : public player::EquipmentItemInfo {
public:
    struct HealingSettingsInfo {
        float HealTime = 2;
        /// Seconds from the equip to the end of the heal.
        float UpdateHealthDelay = 1;
        Vector2 HealAmount{40, 50};
        float HealAnimSpeed = 1;
        std::vector<foundation::DelayedSound> HealingAudio;
        std::vector<player::DelayedCameraForce> HealingCameraForces;

        ENGINE_RECORD(HealingSettingsInfo,
                      (HealTime, UpdateHealthDelay, HealAmount, HealAnimSpeed, HealingAudio, HealingCameraForces))
    };

    void Validate() const override { Require(HealingSettings.HealAnimSpeed > 0, "HealAnimSpeed must be above 0"); }

    HealingSettingsInfo HealingSettings;

    ENGINE_ASSET(HealingItemInfo, (player::EquipmentItemInfo), (HealingSettings))
};

/// Heals once for each time it is equipped, and then stops the player's Healing.
class HealingItem final : public EquipmentItem {
public:
    void Initialize(EquipmentHandler& handler) override;
    void Equip(Item* item) override;
    void Unequip() override { Events().OnEquipped(false); }

private:
    static constexpr NameHash animHash_UseSpeed = "Use Speed";
    static constexpr NameHash animHash_Use = "Use";

    Routine HealRoutine();

    Ref<HealingItemInfo> m_H;
    /// It ends by itself when the object is put away.
    RoutineHandle m_Healing;

    ENGINE_COMPONENT(HealingItem, (EquipmentItem), ())
};

} // namespace framework
