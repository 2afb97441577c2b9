#include "player/camera/camera_move.h"

namespace player {

namespace {

bool IsWindow(Vector2 limits) { return limits.x <= 0 && limits.y >= 0; }

} // namespace

ENGINE_REGISTER(CameraMove)

void CameraMove::Validate() const {
    Require(m_LookRoot && m_PlayerRoot, "m_LookRoot and m_PlayerRoot are needed");
    Require(m_Sensitivity > 0 && _aimSensitivityMult > 0, "without sensitivity the player cannot aim");
    Require(IsWindow(_xLookLimits) && IsWindow(_yLookLimits), "the look limits must lie on both sides of the centre");
}

void CameraMove::OnCreate() {
    GetTransform().SetLocalScale(Vector3(_equipmentWorldScale));
    if (!m_LookRoot) {
        Log::Error("Assign the view root in the inspector!");
        SetEnabled(false);
    }
    _lookAngles = _centerLookAngles = {GetTransform().LocalEulerAngles().x, m_PlayerRoot->LocalEulerAngles().y};
}

void CameraMove::UpdateLooking(Vector2 lookInput, float deltaTime) {
    if (!_isRaw) lookInput = _smoother.Smooth(lookInput, deltaTime, _smoothSteps, _smoothWeight);
    const Vector2 before = _lookAngles;
    MoveView(lookInput);
    LastMovement = _lookAngles - before;
}

void CameraMove::RecalculateSensitivity(bool isAiming) {
    _currentSensitivity = m_Sensitivity * (isAiming ? _aimSensitivityMult : 1);
}

void CameraMove::MoveView(Vector2 lookInput) {
    const Vector2 wanted = _lookAngles + Vector2(-lookInput.y, lookInput.x) * _currentSensitivity;
    const Vector2 pitchWindow = _yLookLimits + _centerLookAngles.x;
    const Vector2 yawWindow = _xLookLimits + _centerLookAngles.y;
    _lookAngles = {Math::Clamp(wanted.x, pitchWindow.x, pitchWindow.y),
                   Math::Clamp(wanted.y, yawWindow.x, yawWindow.y)};
    m_LookRoot->SetLocalEulerAngles({_lookAngles.x, 0, 0});
    m_PlayerRoot->SetLocalEulerAngles({0, _lookAngles.y, 0});
}

} // namespace player
