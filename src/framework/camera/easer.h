/*
 * Pairs the settings of an easing, which can be stored as a record, with the timer that plays
 * them. An owner builds an Easer from a function and a duration, then calls Update with each
 * frame's time and uses the value it returns; Reset comes before another run.
 */
#pragma once

#include "prelude.h"

namespace framework {

namespace Easings {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Function, Linear,
    QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut,
    CubicEaseIn, CubicEaseOut, CubicEaseInOut,
    QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut,
    QuinticEaseIn, QuinticEaseOut, QuinticEaseInOut,
    SineEaseIn, SineEaseOut, SineEaseInOut,
    CircularEaseIn, CircularEaseOut, CircularEaseInOut,
    ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut,
    ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut,
    BackEaseIn, BackEaseOut, BackEaseInOut,
    BounceEaseIn, BounceEaseOut, BounceEaseInOut)
// clang-format on

float Interpolate(float progress, Function function);

} // namespace Easings

struct EasingOptions {
    Easings::Function Function = Easings::Function::Linear;
    // In the unit of the deltaTime given to Update.
    float Duration = 0;

    ENGINE_RECORD(EasingOptions, (Function, Duration))
};

/// Runs from 0 to 1 along an easing curve; without a duration, in its first update.
class Easer {
public:
    Easer() = default;
    Easer(Easings::Function function, float duration) : m_Function(function), m_Duration(duration) {}

    // Reading does not advance the clock; the value stays that of the last Update or Reset.
    float InterpolatedValue() const { return m_InterpolatedValue; }
    // Function and duration are kept, so the same curve can run again.
    void Reset() { m_InterpolatedValue = m_Time = 0; }
    float Update(float deltaTime);

private:
    Easings::Function m_Function = Easings::Function::Linear;
    float m_Duration = 0;
    // The elapsed share of the duration, not seconds: 0.1 s of a 0.5 s duration adds 0.2.
    float m_Time = 0;
    float m_InterpolatedValue = 0;
};

} // namespace framework
