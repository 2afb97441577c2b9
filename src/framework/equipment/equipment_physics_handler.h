#pragma once

#include "framework/entities/player.h"
#include "player/motion/equipment_motion.h"
#include "player/motion/step_cycle.h"

namespace framework {

/// Moves everything below it, the equipment and the arms, on springs by what the player's hub reports.
class EquipmentPhysicsHandler final : public PlayerComponent, public player::EquipmentMotion {
public:
    /// Previews one of the held item's states at that speed of bob; null ends the preview.
    void SetStateToVisualize(const player::EquipmentMotionState* state, float speed);
    void ClearCurrentState();
    void SetOffset() { ApplyBaseOffset(GetTransform()); }

    // The host joins these three to the player's steps, jumps and landings.
    void On_StepTaken();
    void On_Jump();
    void On_FallImpact(float impactSpeed);

    void Validate() const override;

private:
    void OnStart() override;
    void OnPhysicsStep() override { StepSprings(); }
    void OnUpdate() override { ShowSprings(); }

    void UpdateState() override { TrySetState(m_StateToVisualize ? *m_StateToVisualize : WantedState()); }
    void UpdateBob() override;
    void UpdateSway() override;
    bool HoldsOffset() const override { return !GetPlayer()->Reload.Active(); }
    bool KicksOnLeavingFor(const player::EquipmentMotionState& next) const override;

    void On_ChangeItem();
    void CenterOn(const Transform* itemPivot);
    const player::EquipmentMotionState& WantedState() const;
    const player::EquipmentPhysics::StepForceModule* StepForce() const;
    void ApplyStepForce();

    player::SpringControlInfo m_SpringController;

    Ref<Transform> m_Pivot;
    std::vector<Ref<Transform>> m_PivotChildren;
    Vector3 m_ModelOffset{0};
    /// 0 or 1.
    int m_LastFootDown = 0;
    const player::EquipmentMotionState* m_StateToVisualize = nullptr;
    float m_VisualizationSpeed = 4;
    player::StepCycle m_PreviewBob;

    ENGINE_COMPONENT(EquipmentPhysicsHandler, (PlayerComponent), (m_SpringController))
};

} // namespace framework
