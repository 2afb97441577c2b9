#pragma once

#include "player/motion/equipment_motion_state.h"

namespace foundation {
class SFXManager;
}

namespace player {

class ActorAimController;
class ActorMoving;
class ActorRotating;
class EquipmentPhysicsInfo;
class PlayerGunsController;
class Weapon;

/// Moves the held gun and the arms on springs: bob, sway, breathing and recoil.
class PlayerPhysic final : public Component {
public:
    Event<> StepTaken;

    void Construct(ActorMoving& actorMoving, ActorRotating& actorRotating, PlayerGunsController& playerGunsController,
                   ActorAimController& aimController, foundation::SFXManager& sfxManager);
    void Validate() const override;

    void ApplyPositionRecoil(Vector3 force, int distribution) { _posRecoilSpring.AddForce(force, distribution); }
    void ApplyRotationRecoil(Vector3 force, int distribution) { _rotRecoilSpring.AddForce(force, distribution); }
    void AdjustRecoilSprings(const SpringSettings& settings);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void PlayerGunChanged(Weapon& gun);
    void CenterPivotOn(const Weapon& gun);
    const EquipmentMotionState& WantedState() const;
    void TrySetState(const EquipmentMotionState& state);
    bool IsInEntryOffset() const;
    void UpdateOffset();
    void UpdateBob();
    void UpdateSway();
    void UpdateNoise();
    void ApplyStepForce();
    /// Those that override come before those that add.
    std::array<Spring*, 4> Springs() {
        return {&_rotationSpring, &_positionSpring, &_posRecoilSpring, &_rotRecoilSpring};
    }

    Ref<Transform> _pivot;
    SpringControlInfo _springController;
    /// Of the bob's phase, in radians a second.
    float _visualizationSpeed = 10;

    Ref<ActorMoving> _actorMoving;
    Ref<ActorRotating> _actorRotating;
    Ref<PlayerGunsController> _playerGunsController;
    Ref<ActorAimController> _aimController;
    Ref<foundation::SFXManager> _sfxManager;

    Spring _positionSpring;
    Spring _rotationSpring;
    Spring _posRecoilSpring;
    Spring _rotRecoilSpring;
    Pose _originalRootPose;
    Ref<EquipmentPhysicsInfo> _weaponPhysicsInfo;
    /// One of _weaponPhysicsInfo's.
    const EquipmentMotionState* _currentState = nullptr;
    /// Gathered in this physics step.
    MotionForce _stateForce;
    float _changeToDefaultOffestTime = 0;
    float _lerpedOffset = 0;
    float m_CurrentBobParam = 0;
    bool _firstStepTriggered = false;
    bool _stays = true;
    /// When the actor last moved.
    float _lastStay = 0;

    ENGINE_COMPONENT(PlayerPhysic, (Component), (_pivot, _springController, _visualizationSpeed))
};

} // namespace player
