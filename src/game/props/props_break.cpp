/*
 * Passes a prop's first Damaged event to the shared breaker and binds this behaviour into the
 * prop's container.
 */
#include "game/props/props_break.h"

#include "game/props/propses_breaker.h"

namespace game {

ENGINE_REGISTER(PropsBreakComponentInstaller)

void PropsBreak::OnDamaged(const player::Damage& damage) {
    // The flag is set before PlayEffect runs, so a further hit raised during the break cannot
    // start a second one.
    if (!std::exchange(_isBroken, true)) _breaker.PlayEffect(*this, damage);
}

void PropsBreakComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PropsBreak>().AsInterfaces().With(_config).Eager();
}

} // namespace game
