/*
 * Turns the finger's place along the track into a value within the range, and shows that value
 * through the fill and the handle's anchors.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/engine.h"
#include "engine/ui/graphics/image.h"

namespace engine {

ENGINE_REGISTER(Slider)

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) ValueChanged(_value);
}

void Slider::SetValueSilently(float value) { _value = Math::Clamp(value, _minValue, _maxValue); }

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    // Brings the old value into the new range: 8 becomes 5 after SetRange(0, 5), and ValueChanged
    // is raised for it.
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = GetRectTransform().ScreenPointToLocal(event.position);
    if (!point || !Accepts(event)) return;
    const Rect track = GetRectTransform().LocalRect();
    // With a range of 0 to 10, a finger a quarter of the way along the track gives 2.5.
    SetValue(Math::Lerp(_minValue, _maxValue, Math::InverseLerp(track.x, track.Max().x, point->x)));
}

void Slider::Fit() {
    if (_fill) _fill->SetFillAmount(NormalizedValue());
    if (!_handle) return;
    _handle->SetAnchorMin({NormalizedValue(), _handle->AnchorMin().y});
    _handle->SetAnchorMax({NormalizedValue(), _handle->AnchorMax().y});
}

} // namespace engine
