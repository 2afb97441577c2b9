/*
 * Makes tweens and edits them through handles. The runner owns each state while a handle only
 * refers to it weakly, so a call through a handle locks the state, changes it if it is still
 * active and returns the handle for chaining. Calls by key walk the runner's list instead.
 * Sequences are ordinary tweens with no value of their own, to which other tweens are added as
 * steps.
 */
#include "engine/tween/tween.h"

#include "engine/core/global.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

/// Negative times and not-a-number count as none.
double Span(float seconds) { return seconds > 0 ? seconds : 0; }

// Ended tweens may stay in the runner's list until its next update, hence the check that they are
// active.
template <class Visitor>
void ForEachMatch(TweenKey key, Visitor visit) {
    Global<TweenRunner>().ForEach([&](TweenState& tween) {
        if (tween.Matches(key) && tween.IsActive()) visit(tween);
    });
}

} // namespace

Tween Tween::Make(Owner owner, float duration, Action begin, Apply apply) {
    const auto state = std::allocate_shared<TweenState>(Recycler::Allocator<TweenState>());
    state->owner = state->target = owner;
    state->targetKey = TweenKey(owner).address;
    state->duration = Span(duration);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    Global<TweenRunner>().Add(state);
    Tween tween;
    tween._state = state;
    return tween;
}

// Works in double so that the difference of two far-apart ints cannot overflow. From 10 to 20 at
// 0.37 gives 13.7, rounded to 14.
int Tween::Blend(int from, int to, float t) { return Math::RoundToInt(from + (static_cast<double>(to) - from) * t); }

template <class Edit>
Tween Tween::Change(Edit edit) const {
    if (const auto state = _state.lock(); state && state->IsActive()) edit(*state);
    return *this;
}

// The delay is the tween's duration, with nothing to apply, so completion is the call.
Tween Tween::DelayedCall(Owner owner, float delay, Action callback) {
    return Make(owner, delay, {}, {}).OnComplete(std::move(callback));
}

// Linear, so that steps play at their own times; another ease would warp the whole timeline.
Tween Tween::Sequence(Owner owner) { return Make(owner, 0, {}, {}).Ease(engine::Ease::Linear); }

// The current end becomes the start of the step: after 0.5 seconds of steps, one of 0.3 starts at
// 0.5 and the sequence grows to 0.8. A later Join uses that same start.
Tween Tween::Append(Tween step) const {
    return Change([&](TweenState& sequence) { sequence.lastAppendStart = sequence.duration; }).Join(step);
}

Tween Tween::Join(Tween step) const {
    return Change([&](TweenState& sequence) { sequence.AddStep(sequence.lastAppendStart, step._state.lock()); });
}

// Does not move the start that Join uses, though it lengthens the sequence if the step ends later.
Tween Tween::Insert(float time, Tween step) const {
    return Change([&](TweenState& sequence) { sequence.AddStep(Span(time), step._state.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return Change([&](TweenState& sequence) {
        sequence.lastAppendStart = sequence.duration;
        sequence.duration += Span(seconds);
    });
}

Tween Tween::AppendCallback(Action callback) const {
    // The callback becomes a step of no length, owned by the sequence's owner.
    return Change([&](TweenState& sequence) { Append(DelayedCall(sequence.owner, 0, std::move(callback))); });
}

Tween Tween::Ease(engine::Ease ease) const {
    return Change([&](TweenState& tween) {
        tween.ease = ease;
        // A curve takes precedence over the ease, so it must go for the new ease to count.
        tween.curve.reset();
    });
}

Tween Tween::Ease(const Curve& curve) const {
    return Change([&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::Delay(float seconds) const {
    return Change([&](TweenState& tween) { tween.delay = Span(seconds); });
}

Tween Tween::Loops(int count, ELoop loop) const {
    return Change([&](TweenState& tween) {
        // Zero counts as one pass, and a negative count is endless.
        tween.loops = count == 0 ? 1 : count;
        tween.loop = loop;
    });
}

Tween Tween::Clock(ETweenClock clock) const {
    return Change([&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::Target(Owner target) const {
    return Change([&](TweenState& tween) {
        tween.target = target;
        tween.targetKey = TweenKey(target).address;
    });
}

Tween Tween::Id(TweenKey id) const {
    return Change([&](TweenState& tween) { tween.idKey = id.address; });
}

Tween Tween::OnStart(Action callback) const {
    return Change([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

// Replaces the earlier callback, including the one that DelayedCall sets.
Tween Tween::OnComplete(Action callback) const {
    return Change([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    // Only marks the tween; the runner drops it in its next Update.
    Change([](TweenState& tween) { tween.isKilled = true; });
}

void Tween::Complete() const {
    Change([](TweenState& tween) { tween.Complete(); });
}

// Only the runner heeds the pause: a paused tween still counts as active and can be completed or
// killed.
void Tween::Pause(TweenKey key) {
    ForEachMatch(key, [](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Resume(TweenKey key) {
    ForEachMatch(key, [](TweenState& tween) { tween.isPaused = false; });
}

void Tween::Kill(TweenKey key) {
    ForEachMatch(key, [](TweenState& tween) { tween.isKilled = true; });
}

void Tween::Complete(TweenKey key) {
    ForEachMatch(key, [](TweenState& tween) { tween.Complete(); });
    // The walk above leaves out tweens made during it, so those that the callbacks started are
    // caught here.
    Kill(key);
}

bool Tween::IsActive(TweenKey key) {
    bool isFound = false;
    ForEachMatch(key, [&](TweenState&) { isFound = true; });
    return isFound;
}

} // namespace engine
