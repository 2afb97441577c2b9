/*
 * Adds each target to the animations system on construction, and checks ids against the templates.
 */
#include "ui/widgets/ui_animation_target.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "ui/widgets/ui_animations_system.h"

namespace ui {

ENGINE_REGISTER(UIAnimationTarget)

void AnimationTargetId::Resolve(std::string_view id) {
    // Without this, a mistyped id would surface only later, as a GetTarget that finds none.
    Require(ContentNames::InTemplates({"UIAnimationTarget"}, "_id").contains(id),
            fmt::format("no template has a UIAnimationTarget of the _id \"{}\"", id));
}

void UIAnimationTarget::Construct(UIAnimationsSystem& system) { system.AddTarget(*this); }

} // namespace ui
