/*
 * Lets a tool hide and show canvases and switch the button animation by raising events. A
 * UICanvasVisibleListener subscribes while it is enabled and turns the event into its
 * CanvasGroup's alpha. Only the alpha changes, so the hidden objects stay active and can hear the
 * event that shows them again.
 */
#include "devtools/tools/ui_canvases_visible_dev_tool.h"

#include "devtools/panel/dev_tool_controller.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/gui/gui.h"

namespace devtools {

ENGINE_REGISTER(UICanvasVisibleListener)
ENGINE_REGISTER(UICanvasesVisibleDevToolComponentInstaller)

void UICanvasesVisibleDevTool::SetVisibleState(bool isVisible) {
    _isVisible = isVisible;
    VisibleStateChanged(isVisible);
}

void UICanvasesVisibleDevTool::ToggleButtonsAnimatedState() {
    _areButtonsAnimated = !_areButtonsAnimated;
    ButtonsAnimatedStateChanged(_areButtonsAnimated);
}

void UICanvasesVisibleDevTool::DrawGUI() {
    {
        const Gui::Row row;
        if (Gui::Button("SHOW")) ShowUI();
        if (Gui::Button("HIDE")) HideUI();
    }
    if (Gui::Toggle(_areButtonsAnimated, "Animate continue button") != _areButtonsAnimated)
        ToggleButtonsAnimatedState();
}

void UICanvasVisibleListener::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
    // Without a group there is nothing to fade, and OnVisibleStateChanged would use a null
    // reference.
    if (!_canvasGroup) SetEnabled(false);
}

void UICanvasVisibleListener::OnEnable() {
    if (!_disabler) return;
    _disabler->VisibleStateChanged.Add(this, &UICanvasVisibleListener::OnVisibleStateChanged);
    // The event tells only of later changes, so a canvas enabled while the UI is hidden has to
    // catch up here.
    OnVisibleStateChanged(_disabler->IsVisible());
}

void UICanvasVisibleListener::OnDisable() {
    if (_disabler) _disabler->VisibleStateChanged.RemoveAll(this);
}

void UICanvasVisibleListener::OnVisibleStateChanged(bool isVisible) { _canvasGroup->SetAlpha(isVisible ? 1 : 0); }

void UICanvasesVisibleDevToolComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UICanvasesVisibleDevTool>().AsInterfacesAndSelf().Eager();
}

} // namespace devtools
