#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

class Image;
class Text;

/// Shows a value from 0 to 1 as an image's fill and, optionally, as a percentage.
class ProgressBar : public Component {
public:
    /// As shown now.
    float Progress() const { return _progress; }
    void SetProgress(float progress);
    /// In unscaled time.
    void AnimateTo(float progress);

private:
    void OnEnable() override { Show(_progress); }
    void Show(float progress);

    Ref<Image> _fill;
    Ref<Text> _label;
    std::string _labelFormat = "{0:F0}%";
    float _progress = 0;
    float _duration = 0.3f;

    Tween _animation;

    ENGINE_COMPONENT(ProgressBar, (Component), (_fill, _label, _labelFormat, _progress, _duration))
};

} // namespace engine
