#pragma once

#include "devtools/window/view.h"

namespace engine {
class Button;
}

namespace devtools {

class Widget;
class WidgetWrapper;

/// A tab of the full view.
struct SubView {
    Ref<GameObject> Panel;
    Ref<engine::Button> Button;

    ENGINE_RECORD(SubView, (Panel, Button))
};

/// The widget panel over the whole screen: every widget, and the panel's own settings, in tabs.
class FullView final : public View {
public:
    void AddWidget(Widget& widget, bool isOnMain);
    /// Destroys the widget and its row.
    void RemoveWidget(Widget& widget);
    std::vector<Ref<Widget>> GetActiveOnMainWidgets() const;
    void SwitchPanel(std::string panelName);

    int WidgetsLen() const override;
    void ShowFull() override;
    void ShowMinimal() override { Hide(); }
    void Hide() override { ScaleTo(0); }

    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override { SwitchPanel(_current); }
    void ScaleTo(float target);

    Template<WidgetWrapper> _wrapperTemplate;
    Ref<Transform> _content;
    std::vector<SubView> _panels;
    std::vector<Ref<WidgetWrapper>> _widgetWrappers;
    std::string _current;

    ENGINE_COMPONENT(FullView, (View), (_wrapperTemplate, _content, _panels))
};

} // namespace devtools
