/*
 * Folds an enabled group's alpha and its two switches into what its object and everything below it
 * inherit.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(CanvasGroup)

void CanvasGroup::Affect(Inheritance& inheritance) const {
    if (!IsEnabled()) return;
    inheritance.tint.a *= _alpha;
    inheritance.isInteractable &= _interactable;
    inheritance.takesPointer &= _blocksPointer;
}

} // namespace engine
