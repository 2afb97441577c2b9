/*
 * Plays a timeline forwards or backwards to a given time. Seek turns the time into a pass and a
 * position within it, and Show applies the eased value and brings the steps to that position,
 * calling Seek on each in turn. Callbacks can kill the tween midway, so its state is checked again
 * after them.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <utility>

namespace engine {

bool TweenState::Matches(TweenKey key) const {
    // Without the null check, an empty key would match every tween that has no id.
    return key.address && !isAdopted && (key.address == targetKey || key.address == idKey);
}

double TweenState::Length() const { return IsEndless() ? Math::Infinity : delay + duration * loops; }

void TweenState::AddStep(double start, std::shared_ptr<TweenState> step) {
    if (!step || step.get() == this || step->isAdopted || !step->IsActive()) return;
    step->isAdopted = true;
    step->elapsed = -1;
    // An endless step would make the sequence infinitely long, so it plays once. Steps with equal
    // starts keep the order in which they were added.
    if (step->IsEndless()) step->loops = 1;
    duration = std::max(duration, start + step->Length());
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {start, std::move(step)});
}

void TweenState::Seek(double time) {
    elapsed = time;
    if (time < delay && !_hasStarted) return;
    if (!_hasStarted) Start();

    // With a delay of 1, a duration of 2 and 3 loops the length is 7. Time 4 has played 3, so it
    // is pass 1 at position 1. Time 7 stays in pass 2 at its end instead of opening a fourth.
    const bool hasEnded = time >= Length();
    const double played = std::max(time - delay, 0.0);
    const double pass = hasEnded ? loops - 1 : duration > 0 ? std::floor(played / duration) : 0;
    if (pass != _pass) EnterPass(pass);
    const double position = hasEnded ? duration : played - pass * duration;
    Show(IsReversed() ? duration - position : position);

    if (!hasEnded || !IsActive()) return;
    isComplete = true;
    if (onComplete) onComplete();
}

void TweenState::Complete() {
    // Stops a callback that completes this same tween from running the end again.
    if (std::exchange(_isCompleting, true)) return;
    if (IsActive() && !IsEndless()) Seek(Length());
    isKilled = true;
}

void TweenState::Start() {
    // Set before the callback, so that a Seek from inside it does not start the tween twice.
    _hasStarted = true;
    if (onStart) onStart();
    if (begin && IsActive()) begin();
}

/// The steps of the pass being left are played out first, so that none of their callbacks is skipped.
void TweenState::EnterPass(double pass) {
    const bool isForwards = pass > _pass;
    if (isForwards != IsReversed())
        PlaySteps(duration);
    else
        UnplaySteps(-1);
    // Steps must be rewound before they can play again. -1 lies before every start, so a step at 0
    // is rewound too.
    if (loop == ELoop::Restart && isForwards) UnplaySteps(-1);
    _pass = pass;
}

bool TweenState::IsReversed() const { return loop == ELoop::BackAndForth && std::fmod(_pass, 2) == 1; }

float TweenState::Eased(float t) const {
    if (!curve || curve->keys.empty()) return Evaluate(ease, t);
    return curve->Evaluate(t * curve->keys.back().time);
}

void TweenState::Show(double position) {
    if (!IsActive()) return;
    const float t = Eased(duration > 0 ? static_cast<float>(position / duration) : 1);
    if (apply) apply(t);
    // An eased sequence moves its steps to the eased position, clamped because some curves
    // overshoot.
    if (curve || ease != Ease::Linear) position = Math::Clamp01(t) * duration;
    UnplaySteps(position);
    PlaySteps(position);
}

// Indexed, and holding each step, because callbacks may add steps.
void TweenState::PlaySteps(double position) {
    for (size_t index = 0; index < _steps.size() && _steps[index].start <= position && IsActive(); ++index) {
        const auto [start, step] = _steps[index];
        // Past its end a step gets its exact length, since a rounded difference might fall just
        // short and never complete it.
        const double time = position >= start + step->Length() ? step->Length() : position - start;
        if (step->IsActive() && time > step->elapsed) step->Seek(time);
    }
}

/// Takes back what the steps did after `position`, last step first.
void TweenState::UnplaySteps(double position) {
    for (size_t index = _steps.size(); index-- > 0 && IsActive();) {
        const auto [start, step] = _steps[index];
        // Completed steps must be taken back as well, so this asks whether the step is alive, not
        // active.
        if (step->elapsed < 0 || position >= start + step->elapsed || !step->IsAlive()) continue;
        step->isComplete = false;
        if (position < start)
            step->Rewind();
        else
            step->Seek(position - start);
    }
}

// The tween stays marked as started, so a replay keeps its first value and does not call onStart
// again.
void TweenState::Rewind() {
    if (apply && _hasStarted) apply(Eased(0));
    UnplaySteps(-1);
    elapsed = -1;
    _pass = 0;
}

} // namespace engine
