#pragma once

#include <string>

#include "engine/ui/widgets/widget.h"

namespace engine {

/// Sinks while it is held, and clicks when it is let go.
class Button : public Widget, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> Clicked;

    /// Raised after a button's own listeners.
    static Event<Button&>& AnyClicked();

    /// Does nothing unless the button responds.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Fit() override;
    void Affect(Inheritance& inheritance) const override;

private:
    void OnDisable() override;

    /// A stream, "category/name", that gets a signal on each click.
    std::string _signal;
    float _pressedScale = 0.94f;

    bool _isHeld = false;
    /// From 0, at rest, to 1.
    float _depth = 0;

    ENGINE_COMPONENT(Button, (Widget), (_signal, _pressedScale))
};

} // namespace engine
