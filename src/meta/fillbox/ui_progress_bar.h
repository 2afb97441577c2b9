#pragma once

#include <string>

#include "prelude.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace meta {

/// The fill box's bar and its percentage.
class UIProgressBar final : public Component {
public:
    /// Completes an unfinished fill first.
    void Fill(float progress, bool isInstant, Callback<> callback = {});
    void SetProgress(float progress);

private:
    Ref<Image> _progressImage;
    Ref<Text> _progressText;
    std::string _progressString = "{0:F0}%";
    float _fillDuration = 0.5f;
    float _lastProgress = 0;

    ENGINE_COMPONENT(UIProgressBar, (Component), (_progressImage, _progressText, _progressString, _fillDuration))
};

} // namespace meta
