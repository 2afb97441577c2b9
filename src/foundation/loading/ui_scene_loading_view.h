#pragma once

#include "foundation/views/ui_view_events_handler.h"

namespace engine {
class ProgressBar;
class Text;
} // namespace engine

namespace foundation {

/// The screen shown at launch: title, progress bar, running dots and version.
class UISceneLoadingView final : public Component {
public:
    void Show();
    void Hide();
    bool IsVisible() const;
    bool IsHidden() const;
    void ChangeProgress(float progress, bool immediately);
    /// As the bar shows it now.
    float ShownProgress() const;

    void Validate() const override;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnShowStarted();
    Routine AnimateDotsRoutine();

    Ref<UIView> _view;
    Ref<Text> _projectTitleText;
    Ref<Text> _versionText;
    Ref<Text> _dots;
    int _dotsCount = 3;
    float _dotsDelay = 0.3f;
    Ref<ProgressBar> _progressor;
    std::optional<UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UISceneLoadingView, (Component),
                     (_view, _projectTitleText, _versionText, _dots, _dotsCount, _dotsDelay, _progressor))
};

} // namespace foundation
