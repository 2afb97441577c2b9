/*
 * Decides whether a control responds, from its own state and what it inherits, and dims it while
 * it is not interactable.
 */
#include "engine/ui/widgets/widget.h"

namespace engine {

bool Widget::Responds() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    const Inheritance inherited = Inherited();
    return inherited.isInteractable && !inherited.isSwitchedOff;
}

void Widget::Affect(Inheritance& inheritance) const {
    if (!_interactable) inheritance.tint = inheritance.tint * _dimmedTint;
}

} // namespace engine
