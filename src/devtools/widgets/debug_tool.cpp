/*
 * Creates widgets from templates, places them in the full view and remembers them by id. The
 * Create methods pack loose values into an info and pass it to the matching Add method, which
 * instantiates, registers and sets up the widget. At start the marked members get their widgets
 * first, then those listed by the binder, and the window is initialized last.
 */
#include "devtools/widgets/debug_tool.h"

#include "devtools/widgets/binders.h"
#include "devtools/widgets/debug_tool_attributes_loader.h"
#include "devtools/window/full_view.h"
#include "devtools/window/window.h"

namespace devtools {

ENGINE_REGISTER(DebugTool)

void DebugTool::Log(std::string_view message) { Log::Info("[DebugTool] {}", message); }

void DebugTool::Warn(std::string_view message) { Log::Warning("[DebugTool] {}", message); }

void DebugTool::Err(std::string_view message) { Log::Error("[DebugTool] {}", message); }

WidgetId DebugTool::AddButton(Callback<> callback, const ButtonInfo& info, bool isOnMain) {
    ButtonWidget& widget = Instantiate(*_buttonTemplate);
    const WidgetId id = Register(widget, isOnMain);
    widget.SetUp(std::move(callback), info);
    return id;
}

// The widget is registered before SetUp, which calls the callback with the default value. The
// callback therefore runs before the caller has received the id.
WidgetId DebugTool::AddToggle(Callback<bool> callback, const ToggleInfo& info, bool isOnMain) {
    ToggleWidget& widget = Instantiate(*_toggleTemplate);
    const WidgetId id = Register(widget, isOnMain);
    widget.SetUp(std::move(callback), info);
    return id;
}

WidgetId DebugTool::AddRange(Callback<float> callback, const RangeInfo& info, bool isOnMain) {
    RangeWidget& widget = Instantiate(*_rangeTemplate);
    const WidgetId id = Register(widget, isOnMain);
    widget.SetUp(std::move(callback), info);
    return id;
}

WidgetId DebugTool::CreateButton(Callback<> callback, std::string description, bool isOnMain) {
    return AddButton(std::move(callback), {std::move(description)}, isOnMain);
}

WidgetId DebugTool::CreateToggle(Callback<bool> callback, std::string description, bool defaultValue, bool isOnMain) {
    return AddToggle(std::move(callback), {std::move(description), defaultValue}, isOnMain);
}

WidgetId DebugTool::CreateRange(Callback<float> callback, std::string description, float defaultValue, float min,
                                float max, bool isOnMain) {
    return AddRange(std::move(callback), {std::move(description), defaultValue, min, max}, isOnMain);
}

void DebugTool::RemoveWidget(WidgetId id) {
    // Extracting takes the entry out of the map and hands it over in one step. An unknown id, or
    // one already removed, gives an empty node and nothing happens.
    const auto entry = _createdWidgets.extract(id);
    if (entry && entry.mapped()) _fullView->RemoveWidget(*entry.mapped());
}

void DebugTool::OnCreate() {
    _loader = GetComponent<DebugToolAttributesLoader>();
    _window = GetComponent<Window>();
    _binder = GetComponent<CommonBinder>();
}

// The order matters: both initializers add rows to the full view, so the window starts with those
// widgets in place.
void DebugTool::OnStart() {
    _loader->Initialize(*this);
    _binder->Initialize(*this);
    _window->Initialize();
}

WidgetId DebugTool::Register(Widget& widget, bool isOnMain) {
    _fullView->AddWidget(widget, isOnMain);
    // The id comes from the widget's object and is a plain number, so a caller can keep it after
    // the widget is gone.
    const WidgetId id{widget.GetObject().InstanceId()};
    _createdWidgets.emplace(id, widget);
    return id;
}

} // namespace devtools
