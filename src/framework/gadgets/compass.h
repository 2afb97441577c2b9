#pragma once

#include "framework/equipment/equipment_item.h"

namespace framework {

/// The axis about which a compass's rose turns.
class CompassInfo final : public player::EquipmentItemInfo {
public:
    struct CompassSettingsInfo {
        Vector3 CompassRoseRotationAxis = Math::Forward;

        ENGINE_RECORD(CompassSettingsInfo, (CompassRoseRotationAxis))
    };

    CompassSettingsInfo CompassSettings;

    ENGINE_ASSET(CompassInfo, (player::EquipmentItemInfo), (CompassSettings))
};

/// Turns its rose to the north on top of the animated pose. A rose that no animation poses each frame spins.
class Compass final : public EquipmentItem {
public:
    struct RoseSettings {
        Ref<Transform> CompassRose;

        ENGINE_RECORD(RoseSettings, (CompassRose))
    };

    void Initialize(EquipmentHandler& handler) override;

private:
    void OnLateUpdate() override;

    RoseSettings m_CompassSettings;

    Ref<CompassInfo> m_CompassInfo;
    Vector3 m_NorthDirection = Math::Forward;

    ENGINE_COMPONENT(Compass, (EquipmentItem), (m_CompassSettings))
};

} // namespace framework
