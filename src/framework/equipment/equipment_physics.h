/*
 * Stores motion settings built from the player module's types, together with a pivot that
 * Initialize fills in when none is authored.
 */
#pragma once

#include "framework/entities/player.h"
#include "framework/equipment/equipment_component.h"
#include "player/motion/equipment_physics_info.h"

namespace framework {

/// An item's motion settings authored on its object. It only sees to a pivot: the handler reads the item's info.
class EquipmentPhysics final : public PlayerComponent, public IEquipmentComponent {
public:
    // Extends the player module's general settings with the pivot, and the derived record names
    // that base so that its fields stay part of the record.
    struct GeneralSettingsInfo : player::EquipmentPhysicsInfo::GeneralSettingsInfo {
        Ref<Transform> Pivot;

        ENGINE_DERIVED_RECORD(GeneralSettingsInfo, (player::EquipmentPhysicsInfo::GeneralSettingsInfo), (Pivot))
    };

    // Makes no use of the item: the pivot is sought from this component's own transform. Calling
    // it again keeps the pivot already found.
    void Initialize(EquipmentItem& item) override;
    void OnSelected() override {}

    GeneralSettingsInfo GeneralSettings;
    player::EquipmentPhysics::SwayModule Sway;
    player::EquipmentPhysics::JumpModule Jump;
    player::EquipmentPhysics::FallImpactModule FallImpact;
    player::EquipmentPhysics::StepForceModule WalkStepForce, CrouchStepForce, RunStepForce;
    player::EquipmentMotionState IdleState, WalkState, RunState, AimState, CrouchState, ProneState;

    ENGINE_COMPONENT(EquipmentPhysics, (PlayerComponent),
                     (GeneralSettings, Sway, Jump, FallImpact, WalkStepForce, CrouchStepForce, RunStepForce, IdleState,
                      WalkState, RunState, AimState, CrouchState, ProneState))
};

} // namespace framework
