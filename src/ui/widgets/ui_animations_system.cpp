/*
 * Keeps the targets in the order they were added and searches them by id.
 */
#include "ui/widgets/ui_animations_system.h"

#include "ui/widgets/ui_animation_target.h"

namespace ui {

ENGINE_REGISTER(UIAnimationsComponentInstaller)

void UIAnimationsSystem::AddTarget(UIAnimationTarget& target) { _targets.emplace_back(target); }

Ref<UIAnimationTarget> UIAnimationsSystem::GetTarget(std::string_view id) const {
    for (const Ref<UIAnimationTarget>& target : _targets) {
        // Null entries are passed over; among equal ids the earliest one left wins.
        if (target && target->Id() == id) return target;
    }
    return nullptr;
}

void UIAnimationsComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UIAnimationsSystem>().Eager();
}

} // namespace ui
