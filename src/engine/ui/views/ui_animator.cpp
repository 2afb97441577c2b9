/*
 * Runs a clock through the delay and then the motion, and lets Affect turn the resulting progress
 * into a look. Progress is kept linear; the ease is applied just when the look is asked for.
 */
#include "engine/ui/views/ui_animator.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(UIAnimator)

void UIAnimator::Play() {
    _progress = 0;
    _elapsed = 0;
    _isPlaying = true;
    Played();
}

void UIAnimator::SetProgress(float progress) {
    _progress = Math::Clamp01(progress);
    _isPlaying = false;
}

void UIAnimator::Affect(Inheritance& inheritance) const {
    // What cannot be seen yet cannot be pressed.
    if (_isPlaying && _elapsed < _delay && _motion.alpha == 0) inheritance.isInteractable = false;
    _motion.Apply(Evaluate(_motion.ease, _progress), GetRectTransform(), inheritance);
}

void UIAnimator::OnEnable() {
    if (_playOnEnable) Play();
}

void UIAnimator::OnUpdate() {
    if (!_isPlaying) return;
    _elapsed += Time::UnscaledDelta();
    // With a delay of 0.2 and a duration of 0.3, 0.35 seconds in gives 0.5.
    _progress = Math::InverseLerp(_delay, _delay + _motion.duration, _elapsed);
    if (_elapsed < _delay + _motion.duration) return;
    // Clears the playing flag before Finished, so a listener may call Play again.
    SetProgress(1);
    Finished();
}

} // namespace engine
