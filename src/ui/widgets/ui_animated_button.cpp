#include "ui/widgets/ui_animated_button.h"

#include "devtools/tools/ui_canvases_visible_dev_tool.h"
#include "engine/ui/views/ui_animator.h"
#include "engine/ui/widgets/button.h"

namespace ui {

ENGINE_REGISTER(UIAnimatedButton)

void UIAnimatedButton::Construct(devtools::UICanvasesVisibleDevTool& uiDevTool) {
    _uiDevTool = uiDevTool;
    uiDevTool.ButtonsAnimatedStateChanged.Add(this, &UIAnimatedButton::SetAnimated);
    SetAnimated(uiDevTool.AreButtonsAnimated());
}

void UIAnimatedButton::Validate() const { Require(_button && _animator, "_button or _animator is missing"); }

void UIAnimatedButton::OnCreate() {
    _button->Clicked.Add(this, [this] { Clicked(); });
    _animator->SetPlayOnEnable(false);
    _animator->Played.Add(this, [this] { _button->SetInteractable(false); });
    _animator->Finished.Add(this, [this] { _button->SetInteractable(true); });
    // An animator that button animation switched off keeps the end look it was given, else the button would stand at
    // its start look (often invisible) for good.
    if (_animator->IsEnabled()) _animator->SetProgress(0);
}

void UIAnimatedButton::OnEnable() {
    if (_uiDevTool && _uiDevTool->AreButtonsAnimated() && _animator->IsEnabled()) _animator->Play();
}

void UIAnimatedButton::SetAnimated(bool isAnimated) {
    if (!isAnimated) {
        _animator->SetProgress(1);
        _button->SetInteractable(true);
    }
    _animator->SetEnabled(isAnimated);
}

} // namespace ui
