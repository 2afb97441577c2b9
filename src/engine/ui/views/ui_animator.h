#pragma once

#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/views/ui_motion.h"

namespace engine {

/// Brings a widget in with a motion, by itself whenever it is enabled or on request.
class UIAnimator : public UIElement {
public:
    Event<> Played;
    Event<> Finished;

    /// From the start, after the delay.
    void Play();
    /// Stops, without Finished, at 0 (away) to 1 (at rest).
    void SetProgress(float progress);
    bool IsPlaying() const { return _isPlaying; }
    void SetPlayOnEnable(bool plays) { _playOnEnable = plays; }

    void Affect(Inheritance& inheritance) const override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    UIMotion _motion{.scale = 0.7f, .duration = 0.3f, .ease = Ease::OutBack};
    float _delay = 0;
    bool _playOnEnable = true;

    float _progress = 1;
    float _elapsed = 0;
    bool _isPlaying = false;

    ENGINE_COMPONENT(UIAnimator, (UIElement), (_motion, _delay, _playOnEnable))
};

} // namespace engine
