/*
 * Declares a stick that reads touches either each frame or each physics step, and offers the
 * result both as a stored vector and as an event. The stick belongs to one finger at a time, and
 * its id, the knob's rest position and the input are the state that lasts between updates.
 */
#pragma once

#include "engine/input/touch.h"
#include "prelude.h"

namespace engine {
class RectTransform;
}

namespace foundation {

/// An on-screen stick, fixed in its place or appearing under the finger.
class Joystick final : public Component {
public:
    enum class UpdateType { Frame, PhysicsStep };
    ENGINE_NESTED_ENUM(UpdateType, Frame, PhysicsStep)

    Event<Vector2> InputChanged;

    /// The mouse as a finger.
    static Touch EmulateTouch();

    /// At most 1 long.
    Vector2 GetInput() const { return _inputBuffer; }
    // Does not clamp or move the knob, so a caller from outside must itself keep the vector at
    // most 1 long.
    void SetInput(Vector2 input);

private:
    // Marks a free stick. It relies on no touch having this id, since such a touch would pass the
    // finger check in CheckInput.
    static constexpr int NO_FINGER = -1;

    void OnStart() override { SwitchJoystickVisible(_isAlwaysVisible); }
    // Both update hooks call CheckInput, and the one that does not match _updateType does nothing.
    void OnUpdate() override { CheckInput(UpdateType::Frame); }
    void OnPhysicsStep() override { CheckInput(UpdateType::PhysicsStep); }

    void CheckInput(UpdateType moment);
    void BeginTouch(Vector2 position, int fingerId);
    void Drag(Vector2 position);
    void CompleteTouch();
    Vector2 CalculateInput(Vector2 local);
    void SwitchJoystickVisible(bool isVisible);

    bool _isAlwaysVisible = false;
    bool _isFixedPosition = false;
    // In the local units of the back. It limits the knob's offset and also divides it, so it must
    // not be 0.
    float _stickRadius = 30;
    bool _isOnlyFrontierValues = false;
    /// A fraction of the radius.
    float _deathZone = 0.1f;
    UpdateType _updateType = UpdateType::Frame;
    Ref<RectTransform> _joystickScope;
    Ref<RectTransform> _joystickBack;
    Ref<RectTransform> _stick;

    // Taken when a free stick is claimed, and given back to the knob on release.
    Vector2 _stickCenterPosition{0};
    int _currentFingerId = NO_FINGER;
    Vector2 _inputBuffer{0};

    ENGINE_COMPONENT(Joystick, (Component),
                     (_isAlwaysVisible, _isFixedPosition, _stickRadius, _isOnlyFrontierValues, _deathZone, _updateType,
                      _joystickScope, _joystickBack, _stick))
};

} // namespace foundation
