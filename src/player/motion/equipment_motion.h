#pragma once

#include "player/motion/equipment_physics_info.h"

namespace player {

/// The springs that move a held item and the arms. A component derives from it, steps it, and tells it how its owner
/// is moving.
class EquipmentMotion {
public:
    void ApplyPositionRecoil(Vector3 force, int distribution) { _posRecoilSpring.AddForce(force, distribution); }
    void ApplyRotationRecoil(Vector3 force, int distribution) { _rotRecoilSpring.AddForce(force, distribution); }
    void AdjustRecoilSprings(const SpringSettings& settings);
    /// The state must be one of the held item's.
    void TrySetState(const EquipmentMotionState& state);
    /// Takes up the tuning of the current state.
    void ReadjustSprings();

protected:
    ~EquipmentMotion() = default;

    void CreateSprings(Transform& pivot, const SpringControlInfo& control);
    /// Once a physics step.
    void StepSprings();
    /// Once a frame.
    void ShowSprings();
    /// Puts the root at its rest pose, moved by the held item's base offset.
    void ApplyBaseOffset(Transform& root) const;
    void ApplyBob(float phase);

    Ref<EquipmentPhysicsInfo> _physicsInfo;
    /// One of _physicsInfo's.
    const EquipmentMotionState* _currentState = nullptr;
    Spring _positionSpring;
    Spring _rotationSpring;
    Pose _originalRootPose;

private:
    // These are only asked while an item is held.
    virtual void UpdateState() = 0;
    virtual void UpdateBob() = 0;
    virtual void UpdateSway() = 0;
    virtual bool HoldsOffset() const { return true; }
    virtual bool KicksOnLeavingFor(const EquipmentMotionState&) const { return true; }

    bool IsInEntryOffset() const;
    void UpdateOffset();
    void UpdateNoise();
    /// Those that override come before those that add.
    std::array<Spring*, 4> Springs() {
        return {&_rotationSpring, &_positionSpring, &_posRecoilSpring, &_rotRecoilSpring};
    }

    SpringControlInfo _control;
    Spring _posRecoilSpring;
    Spring _rotRecoilSpring;
    /// Gathered in this physics step.
    MotionForce _stateForce;
    float _changeToDefaultOffestTime = 0;
    float _lerpedOffset = 0;
};

} // namespace player
