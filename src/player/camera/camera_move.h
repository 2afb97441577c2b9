#pragma once

#include "player/camera/look_smoother.h"

namespace player {

/// Turns look input into the view's pitch and yaw, within a window round a centre. Angles are (pitch, yaw).
class CameraMove final : public Component {
public:
    /// What the last UpdateLooking did to the angles.
    Vector2 LastMovement{0};

    void Validate() const override;

    Vector2 LookAngles() const { return _lookAngles; }
    Vector2 Center() const { return _centerLookAngles; }
    // These three take effect, and are clamped, at the next UpdateLooking.
    void SetLookAngles(Vector2 angles) { _lookAngles = angles; }
    void SetCenterLookAngles(Vector2 angles) { _centerLookAngles = angles; }
    void MoveCamera(float verticalMove, float horizontalMove) { _lookAngles += Vector2(verticalMove, horizontalMove); }

    /// Once a frame. The input's x turns right and its y turns up.
    void UpdateLooking(Vector2 lookInput, float deltaTime);
    /// Input has no effect until this has been called.
    void RecalculateSensitivity(bool isAiming);
    /// Degrees for a unit of input, now.
    float Sensitivity() const { return _currentSensitivity; }
    static float ClampAngle(float angle, float min, float max);

private:
    void OnCreate() override;

    void MoveView(float pitchInput, float yawInput, float deltaTime);
    Vector2 RecalculateSmoothLookInput(Vector2 sample, float deltaTime);

    Ref<Transform> m_LookRoot;
    Ref<Transform> m_PlayerRoot;
    float m_Sensitivity = 5;
    bool _isRaw = true;
    int _smoothSteps = 10;
    float _smoothWeight = 0.4f;
    /// The least and the greatest offset from the centre: y bounds the pitch, x the yaw.
    Vector2 _yLookLimits{-60, 90};
    Vector2 _xLookLimits{-10, 10};
    float _equipmentWorldScale = 0.5f;
    float _aimSensitivityMult = 0.6f;

    /// Holds the recent samples and the last smoothed input; the framework's camera smooths with it too.
    LookSmoother _smoother;
    Vector2 _lookAngles{0};
    Vector2 _centerLookAngles{0};
    float _currentSensitivity = 0;

    ENGINE_COMPONENT(CameraMove, (Component),
                     (m_LookRoot, m_PlayerRoot, m_Sensitivity, _isRaw, _smoothSteps, _smoothWeight, _yLookLimits,
                      _xLookLimits, _equipmentWorldScale, _aimSensitivityMult))
};

} // namespace player
