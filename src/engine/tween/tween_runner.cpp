/*
 * Advances each tween by the time of its own clock, then drops those that are finished or taken
 * over by a sequence, which holds and drives them itself.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

#include <algorithm>

namespace engine {
namespace {

bool IsFinished(const TweenState& tween) { return tween.isAdopted || !tween.IsActive(); }

void Advance(TweenState& tween, float seconds) {
    if (tween.isPaused || IsFinished(tween)) return;
    try {
        // A tween not yet played has elapsed -1, which must count as 0.
        tween.Seek(std::max(tween.elapsed, 0.0) + seconds);
    } catch (const std::exception& exception) {
        // An exception ends this tween alone; the rest still advance.
        tween.isKilled = true;
        Log::Exception(exception);
    }
}

} // namespace

void TweenRunner::Update() {
    ForEach([](TweenState& tween) {
        if (tween.clock == ETweenClock::Frame) Advance(tween, Time::Delta());
        if (tween.clock == ETweenClock::Real) Advance(tween, Time::UnscaledDelta());
    });
    // Done after the walk, because erasing during it would shift the indices.
    std::erase_if(_tweens, [](const auto& tween) { return IsFinished(*tween); });
}

void TweenRunner::FixedUpdate() {
    ForEach([](TweenState& tween) {
        if (tween.clock == ETweenClock::Physics) Advance(tween, Time::Delta());
    });
}

} // namespace engine
