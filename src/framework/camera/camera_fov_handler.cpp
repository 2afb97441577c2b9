/*
 * Eases the camera's field of view with one routine at a time. When the entity starts, the camera
 * is fetched and the activities are subscribed to; after that each start or stop replaces the
 * running routine with one that goes on from the current angle.
 */
#include "framework/camera/camera_fov_handler.h"

#include "engine/render/camera.h"
#include "framework/camera/player_camera.h"

namespace framework {
namespace {

// Takes and returns degrees. 90 across a 1920 by 1080 picture gives 2 * atan(1 * 0.5625), about
// 58.7.
float VerticalFieldOfView(float horizontal, Vector2 pictureSize) {
    return 2 * std::atan(std::tan(horizontal / 2 * Math::Deg2Rad) * pictureSize.y / pictureSize.x) * Math::Rad2Deg;
}

} // namespace

ENGINE_REGISTER(CameraFOVHandler)

void CameraFOVHandler::OnEntityStart() {
    Player& player = *GetPlayer();
    // Must come before the first ChangeFOVState, whose routine uses the camera.
    m_PlayerCam = player.GetCamera()->WorldCamera();
    ChangeFOVState(m_IdleCameraFOV);
    Follow(player.Aim, m_AimCameraFOV);
    Follow(player.Run, m_RunCameraFOV);
    Follow(player.Crouch, m_CrouchCameraFOV);
    Follow(player.Prone, m_ProneCameraFOV);
}

void CameraFOVHandler::ChangeFOVState(const FOVCameraState& state) {
    // Two routines at once would pull the angle towards different targets.
    m_FOVSetter.Stop();
    m_FOVSetter = StartRoutine(SetFOVRoutine(state));
}

void CameraFOVHandler::Follow(Activity<>& activity, const FOVCameraState& state) {
    // The state is held by reference, so it must live as long as the listener; the callers pass
    // fields of this component.
    activity.AddStartListener(this, [this, &state] { ChangeFOVState(state); });
    activity.AddStopListener(this, [this] { ChangeFOVState(m_IdleCameraFOV); });
}

Routine CameraFOVHandler::SetFOVRoutine(FOVCameraState state) {
    // Worked out once, so a change of the picture's size counts only from the next change of
    // state.
    const float target = VerticalFieldOfView(m_GlobalFOVMod * state.TargetFOV, m_PlayerCam->PixelSize());
    // The exact comparison relies on MoveTowards ending on the target itself and not stepping past
    // it.
    while (m_PlayerCam->FieldOfView() != target) {
        m_PlayerCam->SetFieldOfView(
            Math::MoveTowards(m_PlayerCam->FieldOfView(), target, state.FOVSetSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

} // namespace framework
