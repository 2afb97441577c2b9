#pragma once

#include "engine/ui/widgets/widget.h"

namespace engine {

class Image;

/// Picks a value from where the finger is between its left and right edges.
class Slider : public Widget, public IPointerDownHandler, public IDragHandler {
public:
    Event<float> ValueChanged;

    float Value() const { return _value; }
    float NormalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }
    /// Raises ValueChanged when the value is a new one.
    void SetValue(float value);
    void SetValueSilently(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Fit() override;

private:
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    /// Both are optional. The handle's anchors travel across its parent.
    Ref<Image> _fill;
    Ref<RectTransform> _handle;

    ENGINE_COMPONENT(Slider, (Widget), (_value, _minValue, _maxValue, _fill, _handle))
};

} // namespace engine
