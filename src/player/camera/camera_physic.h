/*
 * Ties the spring motion of CameraMotion to the engine's callbacks: the springs are created on the
 * camera point with the component, advanced at each physics step and shown in each late update.
 * The overrides tell that base how the player moves and aims. Construct must run before OnStart,
 * which subscribes through the references it sets.
 */
#pragma once

#include "player/motion/camera_motion.h"

namespace player {

class ActorAimController;
class ActorMoving;
class ActorRotating;
class PlayerGunsController;
class PlayerPhysic;
class Weapon;

/// Moves the camera on springs, on top of the look: footsteps, sway, breathing, kicks and shakes.
class CameraPhysic final : public Component, public CameraMotion {
public:
    void Construct(ActorMoving& actorMoving, ActorRotating& actorRotating, PlayerPhysic& playerPhysic,
                   PlayerGunsController& playerGunsController, ActorAimController& aimController);
    void Validate() const override;

    Transform& CameraPoint() const { return *_cameraPoint; }

private:
    void OnCreate() override { CreateSprings(*_cameraPoint); }
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override { StepSprings(); }
    void OnLateUpdate() override { ShowSprings(); }

    void UpdateState() override;
    void UpdateSway() override;
    bool IsAiming() const override;
    bool HoldsOffset() const override { return true; }
    // Moves the phase on by half a cycle and wraps it: 0 gives pi and pi gives 0, so repeated
    // calls alternate between two opposite phases.
    float NextBobPhase(float phase) const override { return Math::Repeat(phase + Math::Pi, 2 * Math::Pi); }

    void PlayerGunChanged(Weapon& gun);
    void OnReloadingStarted();

    Ref<Transform> _cameraPoint;

    Ref<ActorMoving> _actorMoving;
    Ref<ActorRotating> _actorRotating;
    Ref<PlayerPhysic> _playerPhysic;
    Ref<PlayerGunsController> _playerGunsController;
    Ref<ActorAimController> _aimController;
    // The gun whose clip is subscribed to; empty until the first GunChanged.
    Ref<Weapon> _gun;

    ENGINE_COMPONENT(CameraPhysic, (Component, CameraMotion), (_cameraPoint))
};

} // namespace player
