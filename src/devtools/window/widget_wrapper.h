#pragma once

#include "prelude.h"

namespace engine {
class RectTransform;
class Toggle;
} // namespace engine

namespace devtools {

class Widget;

/// A widget's row in the full view, with the switch that puts it on main.
class WidgetWrapper final : public Component {
public:
    Ref<Widget> GetWidget() const { return _widget; }
    void SetWidget(Widget& widget);
    bool IsOnMain() const { return _isOnMain; }
    void SetIsOnMain(bool isOnMain);

    /// Takes the widget back from the bar.
    void Set();
    void Show() { Set(); }
    void OnToggleClick(bool isOn) { _isOnMain = isOn; }

private:
    void OnCreate() override;

    Ref<RectTransform> _parent;
    Ref<Toggle> _toggle;
    Ref<Widget> _widget;
    bool _isOnMain = false;

    ENGINE_COMPONENT(WidgetWrapper, (Component), (_parent, _toggle))
};

} // namespace devtools
