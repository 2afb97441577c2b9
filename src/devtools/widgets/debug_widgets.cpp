/*
 * Connects the engine's controls to callbacks and fills in their captions and starting values.
 */
#include "devtools/widgets/debug_widgets.h"

#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace devtools {

ENGINE_REGISTER(ButtonWidget)
ENGINE_REGISTER(ToggleWidget)
ENGINE_REGISTER(RangeWidget)

void ButtonWidget::SetUp(Callback<> callback, const ButtonInfo& info) {
    _button->Clicked.Add(this, std::move(callback));
    _descriptionText->SetText(info.Description);
}

void ToggleWidget::SetUp(Callback<bool> callback, const ToggleInfo& info) {
    // The callback is copied here rather than moved, because it is called again below.
    _toggle->ValueChanged.Add(this, callback);
    _descriptionText->SetText(info.Description);
    // Setting the state silently and then calling once gives exactly one report, even if the
    // toggle already had this value.
    _toggle->SetOnSilently(info.DefaultValue);
    callback(info.DefaultValue);
}

void RangeWidget::SetUp(Callback<float> callback, const RangeInfo& info) {
    _slider->ValueChanged.Add(this, std::move(callback));
    _slider->ValueChanged.Add(this, &RangeWidget::ShowValue);
    _slider->SetRange(info.MinValue, info.MaxValue);
    _minText->SetText(ToFixed(info.MinValue, 2));
    _maxText->SetText(ToFixed(info.MaxValue, 2));
    _descriptionText->SetText(info.Description);
    _slider->SetValue(info.DefaultValue);
    // The slider reports only a change: if it stands at 0 and the default is 0, no event would
    // fill in the value text.
    ShowValue();
}

void RangeWidget::ShowValue() { _valueText->SetText(ToFixed(_slider->Value(), 2)); }

} // namespace devtools
