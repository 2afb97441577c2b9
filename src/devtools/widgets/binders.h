#pragma once

#include "devtools/widgets/debug_members.h"
#include "devtools/widgets/debug_widgets.h"

namespace devtools {

class DebugTool;

struct ButtonBinderInfo {
    std::vector<DebugCall> Events;
    ButtonInfo Info;
    bool IsOnMain = false;

    ENGINE_RECORD(ButtonBinderInfo, (Events, Info, IsOnMain))
};

struct ToggleBinderInfo {
    std::vector<DebugCall> Events;
    ToggleInfo Info;
    bool IsOnMain = false;

    ENGINE_RECORD(ToggleBinderInfo, (Events, Info, IsOnMain))
};

struct RangeBinderInfo {
    std::vector<DebugCall> Events;
    RangeInfo Info;
    bool IsOnMain = false;

    ENGINE_RECORD(RangeBinderInfo, (Events, Info, IsOnMain))
};

/// Adds the widgets that content lists. It sits beside the DebugTool.
class CommonBinder final : public Component {
public:
    void Initialize(DebugTool& debugTool);
    void BindButton(const ButtonBinderInfo& info);
    void BindToggle(const ToggleBinderInfo& info);
    void BindRange(const RangeBinderInfo& info);

private:
    void OnCreate() override;

    std::vector<ButtonBinderInfo> _buttons;
    std::vector<ToggleBinderInfo> _toggles;
    std::vector<RangeBinderInfo> _ranges;
    Ref<DebugTool> _debugTool;

    ENGINE_COMPONENT(CommonBinder, (Component), (_buttons, _toggles, _ranges))
};

/// Adds one button to the widget panel, from anywhere in the scene.
class ButtonBinder final : public Component {
    void OnStart() override;

    ButtonBinderInfo _button;

    ENGINE_COMPONENT(ButtonBinder, (Component), (_button))
};

/// Adds one toggle to the widget panel, from anywhere in the scene.
class ToggleBinder final : public Component {
    void OnStart() override;

    ToggleBinderInfo _toggle;

    ENGINE_COMPONENT(ToggleBinder, (Component), (_toggle))
};

/// Adds one range to the widget panel, from anywhere in the scene.
class RangeBinder final : public Component {
    void OnStart() override;

    RangeBinderInfo _range;

    ENGINE_COMPONENT(RangeBinder, (Component), (_range))
};

} // namespace devtools
