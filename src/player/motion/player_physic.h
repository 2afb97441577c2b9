/*
 * Declares the component that joins the actor's controllers to the spring motion of
 * EquipmentMotion. Springs are stepped with the physics and shown once a frame, while the private
 * overrides supply what depends on the player: state, bob and sway. Construct must come before
 * OnCreate, which subscribes to the guns controller.
 */
#pragma once

#include "player/motion/equipment_motion.h"
#include "player/motion/step_cycle.h"

namespace foundation {
class SFXManager;
}

namespace player {

class ActorAimController;
class ActorMoving;
class ActorRotating;
class PlayerGunsController;
class Weapon;

/// Moves the held gun and the arms on springs: bob, sway, breathing and recoil.
class PlayerPhysic final : public Component, public EquipmentMotion {
public:
    // Raised after the footstep sound, and not while aiming or when the gun's WalkStepForce is
    // disabled.
    Event<> StepTaken;

    void Construct(ActorMoving& actorMoving, ActorRotating& actorRotating, PlayerGunsController& playerGunsController,
                   ActorAimController& aimController, foundation::SFXManager& sfxManager);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override { StepSprings(); }
    void OnUpdate() override { ShowSprings(); }

    void PlayerGunChanged(Weapon& gun);
    void CenterPivotOn(const Weapon& gun);
    void SetOffset() { ApplyBaseOffset(GetTransform()); }
    const EquipmentMotionState& WantedState() const;
    void UpdateState() override;
    void UpdateBob() override;
    void UpdateSway() override;
    void ApplyStepForce();

    // Child of this object that carries the gun's root; CenterPivotOn resets it and shifts its
    // children.
    Ref<Transform> _pivot;
    SpringControlInfo _springController;
    /// Of the bob's phase, in radians a second.
    float _visualizationSpeed = 10;

    Ref<ActorMoving> _actorMoving;
    Ref<ActorRotating> _actorRotating;
    Ref<PlayerGunsController> _playerGunsController;
    Ref<ActorAimController> _aimController;
    Ref<foundation::SFXManager> _sfxManager;

    StepCycle _stepCycle;
    // Whether the actor stood at the last UpdateBob; starting as true lets the very first move
    // count as leaving a stand.
    bool _stays = true;
    /// When the actor last moved.
    float _lastStay = 0;

    ENGINE_COMPONENT(PlayerPhysic, (Component), (_pivot, _springController, _visualizationSpeed))
};

} // namespace player
