/*
 * Declares the entry point through which code and content add widgets to the panel and remove them
 * again. Each added widget yields a WidgetId, which is the key to the stored reference and the
 * only thing a caller needs for removal.
 */
#pragma once

#include <map>
#include "devtools/widgets/debug_widgets.h"

namespace devtools {

class CommonBinder;
class DebugToolAttributesLoader;
class FullView;
class Window;

/// Stands for a widget, also after its removal.
enum class WidgetId {};

/// The widget panel's facade. Widgets that are "on main" also appear in the bar at the screen's edge.
class DebugTool final : public Component {
public:
    // These are static, so code without a DebugTool at hand, such as the binders' lookup, can log
    // under the same prefix.
    static void Log(std::string_view message);
    static void Warn(std::string_view message);
    static void Err(std::string_view message);

    WidgetId AddButton(Callback<> callback, const ButtonInfo& info, bool isOnMain);
    WidgetId AddToggle(Callback<bool> callback, const ToggleInfo& info, bool isOnMain);
    WidgetId AddRange(Callback<float> callback, const RangeInfo& info, bool isOnMain);

    WidgetId CreateButton(Callback<> callback, std::string description, bool isOnMain);
    WidgetId CreateToggle(Callback<bool> callback, std::string description, bool defaultValue, bool isOnMain);
    WidgetId CreateRange(Callback<float> callback, std::string description, float defaultValue, float min, float max,
                         bool isOnMain);

    // Does nothing for an id that is not in the map.
    void RemoveWidget(WidgetId id);

private:
    void OnCreate() override;
    void OnStart() override;
    WidgetId Register(Widget& widget, bool isOnMain);

    Template<ToggleWidget> _toggleTemplate;
    Template<RangeWidget> _rangeTemplate;
    Template<ButtonWidget> _buttonTemplate;
    Ref<FullView> _fullView;
    Ref<DebugToolAttributesLoader> _loader;
    Ref<Window> _window;
    Ref<CommonBinder> _binder;
    // Holds a widget from Register until RemoveWidget takes its entry out.
    std::map<WidgetId, Ref<Widget>> _createdWidgets;

    ENGINE_COMPONENT(DebugTool, (Component), (_toggleTemplate, _rangeTemplate, _buttonTemplate, _fullView))
};

} // namespace devtools
