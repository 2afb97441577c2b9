#pragma once

#include "framework/entities/player.h"
#include "player/camera/look_smoother.h"

namespace engine {
class Camera;
} // namespace engine

namespace framework {

/// Turns the body and pitches the view by the hub's look input. Angles are (pitch, yaw).
class PlayerCamera final : public PlayerComponent {
public:
    /// For other components; the camera does not read it.
    float SensitivityFactor = 1;
    /// What the last frame's look did to the angles.
    Vector2 LastMovement{0};

    static float ClampAngle(float angle, float min, float max);

    Ref<CameraPhysicsHandler> Physics() const { return m_CameraPhysicsHandler; }
    Ref<Camera> WorldCamera() const { return m_WorldCamera; }
    Vector2 LookAngles() const { return m_LookAngles; }
    // These two take effect, and are clamped, after the frame.
    void SetLookAngles(Vector2 angles) { m_LookAngles = angles; }
    void MoveCamera(float verticalMove, float horizontalMove) { m_LookAngles += Vector2(verticalMove, horizontalMove); }
    /// Keeps the angles that were set before the start.
    void OnLoad() { m_Loaded = true; }

private:
    void OnCreate() override { GetTransform().SetLocalScale(Vector3(m_EquipmentWorldScale)); }
    void OnStart() override;
    void OnLateUpdate() override;
    void MoveView(Vector2 lookInput);

    Ref<Transform> m_LookRoot;
    Ref<Transform> m_PlayerRoot;
    Ref<Camera> m_WorldCamera;
    Ref<CameraPhysicsHandler> m_CameraPhysicsHandler;
    bool m_Invert = false;
    float m_Sensitivity = 5;
    float m_AirborneSensitivity = 1.5f;
    bool m_Raw = false;
    int m_SmoothSteps = 10;
    float m_SmoothWeight = 0.4f;
    /// Of the pitch.
    Vector2 m_DefaultLookLimits{-60, 90};
    float m_EquipmentWorldScale = 0.5f;
    float m_SensitivityMod = 1;

    Vector2 m_LookAngles{0};
    float m_CurrentSensitivity = 0;
    player::LookSmoother m_Smoother;
    bool m_Loaded = false;

    ENGINE_COMPONENT(PlayerCamera, (PlayerComponent),
                     (m_LookRoot, m_PlayerRoot, m_WorldCamera, m_CameraPhysicsHandler, m_Invert, m_Sensitivity,
                      m_AirborneSensitivity, m_Raw, m_SmoothSteps, m_SmoothWeight, m_DefaultLookLimits,
                      m_EquipmentWorldScale, m_SensitivityMod))
};

} // namespace framework
