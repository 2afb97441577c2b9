/*
 * Keeps a wrapper row for each widget, switches between tabs and scales the whole view in and out.
 * The main view asks it for the on-main widgets and moves them into its bar.
 */
#include "devtools/window/full_view.h"

#include "devtools/widgets/debug_widgets.h"
#include "devtools/window/widget_wrapper.h"
#include "engine/ui/widgets/button.h"

namespace devtools {

ENGINE_REGISTER(FullView)

void FullView::AddWidget(Widget& widget, bool isOnMain) {
    WidgetWrapper& wrapper = Instantiate(*_wrapperTemplate, _content);
    wrapper.SetWidget(widget);
    wrapper.SetIsOnMain(isOnMain);
    _widgetWrappers.emplace_back(wrapper);
}

void FullView::RemoveWidget(Widget& widget) {
    const auto found =
        std::ranges::find_if(_widgetWrappers, [&](const auto& each) { return each->GetWidget().Get() == &widget; });
    if (found == _widgetWrappers.end()) return;
    // The widget is destroyed separately from its row, since the main view may have moved it out
    // into the bar.
    widget.GetObject().Destroy();
    (*found)->GetObject().Destroy();
    _widgetWrappers.erase(found);
}

std::vector<Ref<Widget>> FullView::GetActiveOnMainWidgets() const {
    std::vector<Ref<Widget>> widgets;
    for (const WidgetWrapper* wrapper : _widgetWrappers) {
        if (wrapper->IsOnMain()) widgets.push_back(wrapper->GetWidget());
    }
    return widgets;
}

// The name is taken by value because OnEnable passes _current itself, which is assigned at the
// end. A name that matches no panel leaves them all inactive.
void FullView::SwitchPanel(std::string panelName) {
    for (const SubView& tab : _panels) {
        const bool isChosen = tab.Panel->Name() == panelName;
        tab.Panel->SetActive(isChosen);
        tab.Button->SetInteractable(!isChosen);
    }
    _current = std::move(panelName);
}

int FullView::WidgetsLen() const { return static_cast<int>(GetActiveOnMainWidgets().size()); }

void FullView::ShowFull() {
    _child->SetActive(true);
    for (WidgetWrapper* wrapper : _widgetWrappers) wrapper->Set();
    ScaleTo(1);
}

void FullView::Validate() const { Require(!_panels.empty(), "the full view needs a tab"); }

void FullView::OnCreate() {
    View::OnCreate();
    // OnEnable switches to _current, so it has to name a tab first.
    _current = _panels.at(0).Panel->Name();
}

void FullView::ScaleTo(float target) {
    // The start is the present scale, so a Hide that interrupts the opening at 0.4 shrinks from
    // 0.4 without a jump.
    Animate([this, target, start = _child->GetTransform().LocalScale().x](float progress) {
        const float scale = Math::Lerp(start, target, progress);
        // The depth keeps 1: the view is flat, and a depth of 0 would leave its transform without an inverse.
        _child->GetTransform().SetLocalScale({scale, scale, 1});
        // Only a finished closing deactivates the child, so it stays visible while it shrinks.
        if (progress == 1 && target == 0) _child->SetActive(false);
    });
}

} // namespace devtools
