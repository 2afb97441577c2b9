/*
 * Fills in and animates the launch screen. Whenever the view begins to show, the bar returns to 0
 * and the texts are set again; OnStart does this once itself and sets the dots running.
 * ChangeProgress then moves the bar, and ShownProgress tells how far it has got, which may lag
 * behind the last value given.
 */
#include "foundation/loading/ui_scene_loading_view.h"

#include "engine/system/project_settings.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/progress_bar.h"
#include "foundation/build_info/build_version_handler.h"

namespace foundation {

ENGINE_REGISTER(UISceneLoadingView)

void UISceneLoadingView::Show() { _view->Show(); }
void UISceneLoadingView::Hide() { _view->Hide(); }
bool UISceneLoadingView::IsVisible() const { return _view->IsVisible(); }
bool UISceneLoadingView::IsHidden() const { return _view->IsHidden(); }

void UISceneLoadingView::ChangeProgress(float progress, bool immediately) {
    if (immediately) {
        _progressor->SetProgress(progress);
    } else {
        _progressor->AnimateTo(progress);
    }
}

float UISceneLoadingView::ShownProgress() const { return _progressor->Progress(); }

void UISceneLoadingView::Validate() const {
    Require(_view && _versionText && _dots && _progressor, "it needs its view, version, dots and progress bar");
}

void UISceneLoadingView::OnCreate() {
    _viewEventsHandler.emplace(*_view).ShowStarted.Add(this, &UISceneLoadingView::OnShowStarted);
}

void UISceneLoadingView::OnStart() {
    OnShowStarted();
    StartRoutine(AnimateDotsRoutine());
}

void UISceneLoadingView::OnShowStarted() {
    ChangeProgress(0, true);
    // The title is optional: Validate does not ask for it, hence the check.
    if (_projectTitleText) _projectTitleText->SetText(ProjectSettings::Get().productName);
    _versionText->SetText(BuildVersionHandler::PrettyVersion());
}

Routine UISceneLoadingView::AnimateDotsRoutine() {
    // With a count of 3 the text runs through 1, 2, 3 and 0 dots and starts over. The loop has no
    // end of its own.
    for (int count = 1;; count = count < _dotsCount ? count + 1 : 0) {
        co_await Seconds(_dotsDelay);
        _dots->SetText(std::string(count, '.'));
    }
}

} // namespace foundation
