#pragma once

#include <span>
#include <vector>

#include "player/motion/camera_physics_preset.h"
#include "player/motion/step_cycle.h"

namespace framework {
struct DamageInfo;
} // namespace framework

namespace player {

/// The springs that move a first-person camera on top of the look. A component derives from it, steps it, and tells it
/// how its owner is moving.
class CameraMotion {
public:
    float AimHeadbobMod = 0;
    bool PhysicsEnabled = true;

    /// The distribution is the number of physics steps over which the force is spread.
    void AddRotationForce(Vector3 force, int distribution = 1) { m_RotationSpring_Force.AddForce(force, distribution); }
    void AddPositionForce(Vector3 force, int distribution = 1) { m_PositionSpring_Force.AddForce(force, distribution); }
    void PlayDelayedCameraForce(const DelayedCameraForce& force) { PlayDelayedCameraForces({&force, 1}); }
    void PlayDelayedCameraForces(std::span<const DelayedCameraForce> forces, float speed = 1);
    void ClearQueuedCamForces() { m_QueuedCamForces.clear(); }
    /// The settings must outlive the shake.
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

protected:
    ~CameraMotion() = default;

    void CreateSprings(Transform& moved);
    /// Once a physics step.
    void StepSprings();
    /// Once a frame.
    void ShowSprings();
    void TrySetState(const CameraMotionState& state);
    void ApplyStepForce();

    SpringControlInfo m_SpringController;
    Ref<CameraPhysicsPreset> m_CameraPhysicsPreset;
    Spring m_PositionSpring;
    Spring m_RotationSpring;
    /// One of the preset's.
    const CameraMotionState* m_CurrentState = nullptr;
    const CameraMotionState* m_StateToVisualize = nullptr;

private:
    // These are only asked with a preset.
    virtual void UpdateState() = 0;
    virtual void UpdateSway() = 0;
    virtual bool IsAiming() const = 0;
    virtual bool HoldsOffset() const = 0;
    virtual float NextBobPhase(float phase) const = 0;

    /// In the order in which they write the transform.
    std::array<Spring*, 8> Springs();
    void ApplyStateForces();
    void UpdateOffset();
    void UpdateMovementBob();
    void UpdateStationaryBob();
    void UpdateNoise();
    void UpdateShakes();
    void ResetSprings();
    void ApplyDueForces();

    Ref<Transform> m_Moved;
    std::vector<CameraShake> m_Shakes;
    std::vector<QueuedCameraForce> m_QueuedCamForces;
    Spring m_PositionSpring_Force;
    Spring m_RotationSpring_Force;
    Spring m_PositionSpring_Recoil;
    Spring m_RotationSpring_Recoil;
    Spring m_PositionShakeSpring;
    Spring m_RotationShakeSpring;
    /// Gathered in this physics step: the position and the rotation force together, as the modules give them.
    MotionForce m_StateForce;
    StepCycle m_MovingBob;
    /// Radians.
    float m_CurrentStaticBobParam = 0;
    float m_VisualizationSpeed = 4;

    ENGINE_RECORD(CameraMotion, (m_SpringController, m_CameraPhysicsPreset))
};

} // namespace player
