/*
 * Adds look input to a pitch and a yaw, clamps both to windows round the centre and writes them to
 * two transforms: the look root takes the pitch, the player root the yaw. The input is smoothed
 * first unless the raw flag is set. The angles kept here are what counts: the transforms are read
 * only at creation, so a later turn made directly on either root is overwritten at the next
 * update.
 */
#include "player/camera/camera_move.h"

namespace player {

namespace {

// Offset 0, the centre itself, must be inside: {-10, 10} passes and {5, 10} does not. {0, 0}
// passes too and locks the axis.
bool IsWindow(Vector2 limits) { return limits.x <= 0 && limits.y >= 0; }

} // namespace

ENGINE_REGISTER(CameraMove)

void CameraMove::Validate() const {
    Require(m_LookRoot && m_PlayerRoot, "m_LookRoot and m_PlayerRoot are needed");
    Require(m_Sensitivity > 0 && _aimSensitivityMult > 0, "without sensitivity the player cannot aim");
    Require(IsWindow(_xLookLimits) && IsWindow(_yLookLimits), "the look limits must lie on both sides of the centre");
}

// The angles are taken from the transforms at creation rather than at the first frame, so that a turn that the
// actor is given before then is not overwritten.
void CameraMove::OnCreate() {
    GetTransform().SetLocalScale(Vector3(_equipmentWorldScale));
    if (!m_LookRoot) {
        Log::Error("Assign the view root in the inspector!");
        SetEnabled(false);
    }
    _lookAngles = _centerLookAngles = {GetTransform().LocalEulerAngles().x, m_PlayerRoot->LocalEulerAngles().y};
}

void CameraMove::UpdateLooking(Vector2 lookInput, float deltaTime) {
    const Vector2 before = _lookAngles;
    MoveView(lookInput.y, lookInput.x, deltaTime);
    // Taken after the clamp, so it is zero while the input pushes against a limit. It also
    // includes the correction when a setter had put the angles outside the window.
    LastMovement = _lookAngles - before;
}

void CameraMove::RecalculateSensitivity(bool isAiming) {
    // With the default values a unit of input turns the view by 5 degrees at the hip and by 3 when
    // aiming.
    _currentSensitivity = m_Sensitivity * (isAiming ? _aimSensitivityMult : 1);
}

float CameraMove::ClampAngle(float angle, float min, float max) {
    if (angle < min) return min;
    return angle > max ? max : angle;
}

void CameraMove::MoveView(float pitchInput, float yawInput, float deltaTime) {
    if (!_isRaw) {
        const Vector2 smoothed = RecalculateSmoothLookInput({pitchInput, yawInput}, deltaTime);
        pitchInput = smoothed.x;
        yawInput = smoothed.y;
    }
    // The limits are offsets, so the window moves with the centre: {-60, 90} round a pitch of 10
    // allows -50 to 100.
    const Vector2 pitchWindow = _yLookLimits + _centerLookAngles.x;
    // The input is subtracted because a smaller pitch looks higher, while a positive input means
    // up.
    const float pitch = ClampAngle(_lookAngles.x - pitchInput * _currentSensitivity, pitchWindow.x, pitchWindow.y);
    m_LookRoot->SetLocalEulerAngles({pitch, 0, 0});
    const Vector2 yawWindow = _xLookLimits + _centerLookAngles.y;
    // Yaw is not wrapped at 360: round a centre of 355, limits of {-10, 10} let it run from 345 to
    // 365.
    const float yaw = ClampAngle(_lookAngles.y + yawInput * _currentSensitivity, yawWindow.x, yawWindow.y);
    m_PlayerRoot->SetLocalEulerAngles({0, yaw, 0});
    _lookAngles = {pitch, yaw};
}

Vector2 CameraMove::RecalculateSmoothLookInput(Vector2 sample, float deltaTime) {
    // A frame of no length can skip this, as the smoother then returns its last result without
    // using either setting.
    if (deltaTime > 0) {
        _smoothSteps = Math::Clamp(_smoothSteps, 1, LookSmoother::MAX_STEPS);
        _smoothWeight = Math::Clamp01(_smoothWeight);
    }
    return _smoother.Smooth(sample, deltaTime, _smoothSteps, _smoothWeight);
}

} // namespace player
