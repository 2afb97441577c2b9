#pragma once

#include "engine/core/curve.h"
#include "engine/tween/tween.h"

#include <optional>
#include <vector>

namespace engine {

/// What a Tween handle points at: one timeline, which drives a value, or the steps of a sequence, or both.
struct TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !isKilled && owner && target; }
    bool IsActive() const { return !isComplete && IsAlive(); }
    bool IsEndless() const { return loops < 0; }
    bool Matches(TweenKey key) const;
    /// With the delay and all loops; infinite when endless.
    double Length() const;

    void AddStep(double start, std::shared_ptr<TweenState> step);
    /// `time` counts from before the delay. Callbacks run from here, and may do anything to any tween.
    void Seek(double time);
    void Complete();

    Tween::Owner owner, target;
    const void* targetKey = nullptr;
    const void* idKey = nullptr;
    Tween::Action begin, onStart, onComplete;
    Tween::Apply apply;
    Ease ease = Ease::Unset;
    std::optional<Curve> curve;
    ETweenClock clock = ETweenClock::Frame;
    ELoop loop = ELoop::Restart;
    int loops = 1;
    double delay = 0;
    /// Of one pass.
    double duration = 0;
    double lastAppendStart = 0;
    /// Negative until the first Seek, and after a rewind.
    double elapsed = -1;
    bool isPaused = false;
    bool isKilled = false;
    bool isComplete = false;
    bool isAdopted = false;

private:
    void Start();
    void EnterPass(double pass);
    bool IsReversed() const;
    float Eased(float t) const;
    void Show(double position);
    void PlaySteps(double position);
    void UnplaySteps(double position);
    void Rewind();

    /// In order of their start.
    std::vector<Step, Recycler::Allocator<Step>> _steps;
    double _pass = 0;
    bool _hasStarted = false;
    bool _isCompleting = false;
};

} // namespace engine
