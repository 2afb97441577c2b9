#pragma once

#include "engine/ui/widgets/widget.h"

namespace engine {

/// A switch that flips when it is clicked.
class Toggle : public Widget, public IPointerClickHandler {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises ValueChanged when the value is a new one.
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { SetOnSilently(_isOn); }

    bool _isOn = false;
    /// Each is optional, and active in its state only.
    Ref<GameObject> _onLook;
    Ref<GameObject> _offLook;

    ENGINE_COMPONENT(Toggle, (Widget), (_isOn, _onLook, _offLook))
};

} // namespace engine
