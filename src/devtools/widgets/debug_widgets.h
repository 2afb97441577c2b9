#pragma once

#include "prelude.h"

namespace engine {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace devtools {

struct ButtonInfo {
    std::string Description;

    ENGINE_RECORD(ButtonInfo, (Description))
};

struct ToggleInfo {
    std::string Description;
    bool DefaultValue = false;

    ENGINE_RECORD(ToggleInfo, (Description, DefaultValue))
};

struct RangeInfo {
    std::string Description;
    float DefaultValue = 0;
    float MinValue = 0;
    float MaxValue = 1;

    ENGINE_RECORD(RangeInfo, (Description, DefaultValue, MinValue, MaxValue))
};

/// One entry of the widget panel.
class Widget : public Component {
    ENGINE_COMPONENT(Widget, (Component), ())
};

/// A button with a caption.
class ButtonWidget final : public Widget {
public:
    void SetUp(Callback<> callback, const ButtonInfo& info);

private:
    Ref<Text> _descriptionText;
    Ref<Button> _button;

    ENGINE_COMPONENT(ButtonWidget, (Widget), (_descriptionText, _button))
};

/// A switch with a caption. It reports its default value at once.
class ToggleWidget final : public Widget {
public:
    void SetUp(Callback<bool> callback, const ToggleInfo& info);

private:
    Ref<Text> _descriptionText;
    Ref<Toggle> _toggle;

    ENGINE_COMPONENT(ToggleWidget, (Widget), (_descriptionText, _toggle))
};

/// A slider with a caption, its limits and its value. It reports its default value if that moves the slider.
class RangeWidget final : public Widget {
public:
    void SetUp(Callback<float> callback, const RangeInfo& info);

private:
    void ShowValue();

    Ref<Text> _descriptionText;
    Ref<Text> _valueText;
    Ref<Text> _minText;
    Ref<Text> _maxText;
    Ref<Slider> _slider;

    ENGINE_COMPONENT(RangeWidget, (Widget), (_descriptionText, _valueText, _minText, _maxText, _slider))
};

} // namespace devtools
