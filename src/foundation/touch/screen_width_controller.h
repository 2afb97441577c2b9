#pragma once

#include "prelude.h"

namespace foundation {

/// Turns the held pointer's place across the screen into a lever from -1 to 1.
class ScreenWidthController final : public Component {
public:
    Event<> Begin;
    /// Each frame in which the pointer is held.
    Event<float> Changed;
    Event<> Ended;

    float GetInput() const { return _input; }
    void SetInput(float input) { _input = input; }
    float CalculateDelta(float currentPosition) const;

    bool IsTouchHold() const;
    bool IsTouchBegin() const;
    bool IsTouchEnded() const;
    float ScreenCenterPoint() const;
    float CalculationCenter() const { return _isCenterOnTap ? _startTapPoint : ScreenCenterPoint(); }
    float WidthMultiplier() const { return 1 / (1 - _sensitivity); }

    void Validate() const override { Require(_sensitivity < 1, "the sensitivity must be below 1"); }

private:
    void OnUpdate() override;

    bool _useOnlyFrontierValues = false;
    bool _isCenterOnTap = true;
    float _sensitivity = 0;
    /// A fraction of half the screen's width.
    float _deadZonePercent = 0;
    float _startTapPoint = 0;
    float _input = 0;

    ENGINE_COMPONENT(ScreenWidthController, (Component),
                     (_useOnlyFrontierValues, _isCenterOnTap, _sensitivity, _deadZonePercent))
};

} // namespace foundation
