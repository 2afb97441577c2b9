#include "player/camera/camera_move.h"

namespace player {

namespace {

constexpr int MAX_SMOOTH_STEPS = 20;
/// The frame rate at which _smoothWeight is the ratio between the weights of two samples.
constexpr float SMOOTHING_FRAME_RATE = 60;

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
    if (!_isRaw) {
        if (deltaTime > 0) _currentMouseLook = RecalculateSmoothLookInput(lookInput, deltaTime);
        lookInput = _currentMouseLook;
    }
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

Vector2 CameraMove::RecalculateSmoothLookInput(Vector2 sample, float deltaTime) {
    const size_t steps = Math::Clamp(_smoothSteps, 1, MAX_SMOOTH_STEPS);
    if (_smoothBuffer.size() > steps) _smoothBuffer.erase(_smoothBuffer.begin(), _smoothBuffer.end() - steps);
    _smoothBuffer.push_back(sample);

    const float falloff = Math::Clamp01(_smoothWeight) / (deltaTime * SMOOTHING_FRAME_RATE);
    Vector2 sum(0);
    float total = 0;
    float weight = 1;
    for (size_t index = _smoothBuffer.size() - 1; index > 0; --index) {
        sum += _smoothBuffer[index] * weight;
        total += weight;
        weight *= falloff;
    }
    return sum / Math::Max(total, 1);
}

} // namespace player
