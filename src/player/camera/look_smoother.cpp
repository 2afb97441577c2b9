/*
 * Keeps the recent samples and returns their weighted mean, in which each step back in time
 * multiplies the share by a falloff that depends on the frame's length.
 */
#include "player/camera/look_smoother.h"

namespace player {
namespace {

constexpr float REFERENCE_FRAME_RATE = 60;

} // namespace

Vector2 LookSmoother::Smooth(Vector2 sample, float deltaTime, int steps, float weight) {
    if (deltaTime <= 0) return _smoothed;
    const size_t kept = Math::Clamp(steps, 1, MAX_STEPS);
    if (_samples.size() > kept) _samples.erase(_samples.begin(), _samples.end() - kept);
    _samples.push_back(sample);

    // A weight of 0.4 gives shares of 1, 0.4 and 0.16 at 60 frames a second; at 30 the falloff is
    // 0.2.
    const float falloff = Math::Clamp01(weight) / (deltaTime * REFERENCE_FRAME_RATE);
    Vector2 sum(0);
    float total = 0;
    float share = 1;
    for (size_t index = _samples.size() - 1; index > 0; --index) {
        sum += _samples[index] * share;
        total += share;
        share *= falloff;
    }
    // With a single sample nothing has been summed, and the floor of 1 gives zero instead of
    // dividing by zero.
    return _smoothed = sum / Math::Max(total, 1);
}

} // namespace player
