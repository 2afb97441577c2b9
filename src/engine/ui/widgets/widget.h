#pragma once

#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

/// Base of the controls. Its whole rectangle takes touches, also while it is disabled or not interactable;
/// only the second of those shows, by dimming it.
class Widget : public UIElement {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    /// Active, enabled and interactable, and under no group or view that forbids it.
    bool Responds() const;

    bool IsPointerTarget() const override { return true; }
    void Affect(Inheritance& inheritance) const override;

protected:
    bool Accepts(const PointerEvent& event) const { return event.button == EMouseButton::Left && Responds(); }

private:
    bool _interactable = true;
    Color _dimmedTint{0.55f, 0.55f, 0.55f, 1};

    ENGINE_COMPONENT(Widget, (UIElement), (_interactable, _dimmedTint))
};

} // namespace engine
