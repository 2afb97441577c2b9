/*
 * Turns look input into the player's view. Each late update eases the sensitivity toward its
 * grounded or airborne value and then, unless the player is paused, smooths the input, adds it to
 * the stored angles and limits the pitch. Yaw goes to the body and pitch to the look root, whose
 * forward direction is reported back to the hub.
 */
#include "framework/camera/player_camera.h"

#include "engine/render/camera.h"
#include "framework/camera/camera_physics_handler.h"

namespace framework {
namespace {

/// Per second.
constexpr float SENSITIVITY_EASING = 8;

} // namespace

ENGINE_REGISTER(PlayerCamera)

float PlayerCamera::ClampAngle(float angle, float min, float max) {
    // Takes off one turn at most: 370 becomes 10 and -370 becomes -10 before the clamp.
    if (std::abs(angle) > 360) angle -= 360 * Math::Sign(angle);
    return Math::Clamp(angle, min, max);
}

void PlayerCamera::OnStart() {
    if (!m_LookRoot) {
        Log::Error("Assign the view root in the inspector!");
        return SetEnabled(false);
    }
    if (!m_Loaded) m_LookAngles = {GetTransform().LocalEulerAngles().x, m_PlayerRoot->LocalEulerAngles().y};
}

void PlayerCamera::OnLateUpdate() {
    const Player* player = GetPlayer();
    if (!player) return;
    const float sensitivity = (player->IsGrounded.Get() ? m_Sensitivity : m_AirborneSensitivity) * m_SensitivityMod;
    // Closes part of the remaining gap each frame, 0.16 of it at 0.02 s, so taking off or landing
    // does not change the sensitivity abruptly. It starts from 0, so the view also gains speed
    // gradually at first.
    m_CurrentSensitivity = Math::Lerp(m_CurrentSensitivity, sensitivity, Time::Delta() * SENSITIVITY_EASING);

    const Vector2 before = m_LookAngles;
    if (!player->Pause.Active()) MoveView(player->LookInput.Get());
    // Taken after the clamp, so pushing against a pitch limit reports no pitch movement, and a
    // pause reports zero.
    LastMovement = m_LookAngles - before;
}

void PlayerCamera::MoveView(Vector2 lookInput) {
    if (!m_Raw && Time::Delta() > 0) {
        m_SmoothSteps = Math::Clamp(m_SmoothSteps, 1, player::LookSmoother::MAX_STEPS);
        m_SmoothWeight = Math::Clamp01(m_SmoothWeight);
    }
    if (!m_Raw) lookInput = m_Smoother.Smooth(lookInput, Time::Delta(), m_SmoothSteps, m_SmoothWeight);
    m_LookAngles += Vector2(m_Invert ? lookInput.y : -lookInput.y, lookInput.x) * m_CurrentSensitivity;
    m_LookAngles.x = ClampAngle(m_LookAngles.x, m_DefaultLookLimits.x, m_DefaultLookLimits.y);
    m_PlayerRoot->SetLocalEulerAngles({0, m_LookAngles.y, 0});
    m_LookRoot->SetLocalEulerAngles({m_LookAngles.x, 0, 0});
    GetPlayer()->LookDirection.Set(m_LookRoot->Forward());
}

} // namespace framework
