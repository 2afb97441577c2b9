#pragma once

#include "engine/tween/tween.h"
#include "prelude.h"

namespace foundation {

/// The only owner of the engine's time scale: counted pauses, and slow motion that slows the physics step with it.
class GlobalTimeScaleManager final : public Object {
public:
    void RequestPause();
    /// The last one brings back the scale from before the pause, over any change made meanwhile.
    void RequestUnpause();

    // A scale below 0 counts as 0.
    void SetTimeScale(float timeScale);
    void SetTimeScaleWithFixedDeltaTime(float timeScale);

    /// Each of these stops a running smooth change, without its callback.
    void ChangeTimeScale(float timeScale);
    Tween ChangeTimeScale(float to, float duration, Callback<> callback = {});
    void RestoreTimeScale() { ChangeTimeScale(1); }
    Tween RestoreTimeScale(float duration, Callback<> callback = {}) {
        return ChangeTimeScale(1, duration, std::move(callback));
    }

private:
    void StopChanging();

    Object _changingTweenTarget;
    float _defaultFixedDeltaTime = Time::StepLength();
    int _pausesRequests = 0;
    float _timeScaleBeforePause = 1;
    bool _isChangingTweenActive = false;
};

} // namespace foundation
