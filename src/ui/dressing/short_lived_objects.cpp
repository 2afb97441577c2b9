/*
 * Registers the two components, whose behaviour sits inline in their header.
 */
#include "ui/dressing/short_lived_objects.h"

namespace ui {

ENGINE_REGISTER(DestroyWithDelay)
ENGINE_REGISTER(EditorEnabledObject)

} // namespace ui
