#pragma once

#include "player/motion/camera_physics_preset.h"
#include "player/motion/delayed_camera_force.h"
#include "player/motion/spring_settings.h"
#include "player/springs/camera_shake.h"
#include "player/springs/spring.h"

#include <span>
#include <vector>

namespace framework {
struct DamageInfo;
} // namespace framework

namespace player {

class ActorAimController;
class ActorMoving;
class ActorRotating;
class PlayerGunsController;
class PlayerPhysic;
class Weapon;

/// Moves the camera on springs, on top of the look: footsteps, sway, breathing, kicks and shakes.
class CameraPhysic final : public Component {
public:
    float AimHeadbobMod = 0;
    bool PhysicsEnabled = true;

    void Construct(ActorMoving& actorMoving, ActorRotating& actorRotating, PlayerPhysic& playerPhysic,
                   PlayerGunsController& playerGunsController, ActorAimController& aimController);
    void Validate() const override;

    Transform& CameraPoint() const { return *_cameraPoint; }

    /// The distribution is the number of physics steps over which the force is spread.
    void AddRotationForce(Vector3 force, int distribution = 1);
    void AddPositionForce(Vector3 force, int distribution = 1);
    void DoShake(const CameraShakeSettings& shake, float scale);
    void AddExplosionShake(float scale);
    void AdjustRecoilSprings(const SpringSettings& settings);

    /// Previews the bob and the steps of walking at that speed; null ends the preview.
    void SetStateToVisualize(const CameraMotionState* state, float speed);
    void OnPlayerRespawn();
    void OnShakeEvent(const ShakeEventData& shake);
    void OnPlayerHealthChanged(const framework::DamageInfo& info);
    void OnFallImpact(float impactVelocity);
    void On_Jump();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

    /// In the order in which they write the camera point.
    std::array<Spring*, 8> Springs();
    void ApplyStateForces();
    void TrySetState(const CameraMotionState& state);
    void UpdateMovementBob();
    void AdvancePreviewBob();
    void UpdateStationaryBob();
    void UpdateSway();
    void UpdateNoise();
    void UpdateShakes();
    void ApplyStepForce();

    void PlayDelayedCameraForces(std::span<const DelayedCameraForce> forces, float speed = 1);
    void ApplyDueForces();
    void PlayerGunChanged(Weapon& gun);
    void OnReloadingStarted();

    SpringControlInfo m_SpringController;
    Ref<CameraPhysicsPreset> m_CameraPhysicsPreset;
    Ref<Transform> _cameraPoint;

    Ref<ActorMoving> _actorMoving;
    Ref<ActorRotating> _actorRotating;
    Ref<PlayerPhysic> _playerPhysic;
    Ref<PlayerGunsController> _playerGunsController;
    Ref<ActorAimController> _aimController;
    Ref<Weapon> _gun;

    std::vector<CameraShake> m_Shakes;
    std::vector<QueuedCameraForce> m_QueuedCamForces;
    Spring m_PositionSpring;
    Spring m_RotationSpring;
    Spring m_PositionSpring_Force;
    Spring m_RotationSpring_Force;
    Spring m_PositionSpring_Recoil;
    Spring m_RotationSpring_Recoil;
    Spring m_PositionShakeSpring;
    Spring m_RotationShakeSpring;

    /// One of the preset's.
    const CameraMotionState* m_CurrentState = nullptr;
    /// Gathered in this physics step.
    MotionForce m_StateForce;
    /// Phases, in radians.
    float m_CurrentMovingBobParam = 0;
    float m_CurrentStaticBobParam = 0;
    const CameraMotionState* m_StateToVisualize = nullptr;
    float m_VisualizationSpeed = 4;
    bool m_FirstStepTriggered = false;

    ENGINE_COMPONENT(CameraPhysic, (Component), (m_SpringController, m_CameraPhysicsPreset, _cameraPoint))
};

} // namespace player
