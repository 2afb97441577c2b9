#include "foundation/time/global_time_scale_manager.h"

namespace foundation {

namespace {

/// In seconds. No time passes at a scale of 0, but the step must still have a length.
constexpr float SHORTEST_STEP = 0.0001f;

} // namespace

void GlobalTimeScaleManager::RequestPause() {
    if (_pausesRequests++ > 0) return;
    _timeScaleBeforePause = Time::Scale();
    if (_isChangingTweenActive) Tween::Pause(&_changingTweenTarget);
    SetTimeScale(0);
}

void GlobalTimeScaleManager::RequestUnpause() {
    if (_pausesRequests == 0 || --_pausesRequests > 0) return;
    SetTimeScale(_timeScaleBeforePause);
    if (_isChangingTweenActive) Tween::Resume(&_changingTweenTarget);
}

void GlobalTimeScaleManager::SetTimeScale(float timeScale) { Time::SetScale(Math::Max(0.0f, timeScale)); }

void GlobalTimeScaleManager::SetTimeScaleWithFixedDeltaTime(float timeScale) {
    SetTimeScale(timeScale);
    Time::SetStepLength(Math::Max(SHORTEST_STEP, _defaultFixedDeltaTime * timeScale));
}

void GlobalTimeScaleManager::ChangeTimeScale(float timeScale) {
    StopChanging();
    SetTimeScaleWithFixedDeltaTime(timeScale);
}

Tween GlobalTimeScaleManager::ChangeTimeScale(float to, float duration, Callback<> callback) {
    StopChanging();
    _isChangingTweenActive = true;
    // In real time, since a change that starts from a standstill would never get going in game time.
    return Tween::To(
               this, Time::Scale, [this](float scale) { SetTimeScaleWithFixedDeltaTime(scale); }, to, duration)
        .RealTime()
        .Id(&_changingTweenTarget)
        .OnComplete([this, callback = std::move(callback)] {
            _isChangingTweenActive = false;
            callback();
        });
}

void GlobalTimeScaleManager::StopChanging() {
    if (std::exchange(_isChangingTweenActive, false)) Tween::Kill(&_changingTweenTarget);
}

} // namespace foundation
