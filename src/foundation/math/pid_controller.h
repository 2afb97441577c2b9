#pragma once

namespace foundation {

/// Steers an error towards zero by its size, its integral and its rate of change.
class PIDController {
public:
    PIDController(float kp, float ki, float kd) : Kp(kp), Ki(ki), Kd(kd) {}

    /// `dt` must be above zero.
    float UpdatePID(float error, float dt) {
        _prevI += error * dt;
        const float rate = (error - _prevError) / dt;
        _prevError = error;
        return Kp * error + Ki * _prevI + Kd * rate;
    }

    float Kp;
    float Ki;
    float Kd;

private:
    float _prevError = 0;
    float _prevI = 0;
};

} // namespace foundation
