#include "ui/widgets/ui_animation_target.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "ui/widgets/ui_animations_system.h"

namespace ui {

ENGINE_REGISTER(UIAnimationTarget)

void UIAnimationTarget::Construct(UIAnimationsSystem& system) { system.AddTarget(*this); }

} // namespace ui
