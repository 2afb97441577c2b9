/*
 * Binds the breaker and the hit effects eagerly, so that neither waits for a first request.
 */
#include "game/props/propses_component_installer.h"

#include "game/props/propses_breaker.h"
#include "game/props/propses_hit_effects.h"

namespace game {

ENGINE_REGISTER(PropsesComponentInstaller)

void PropsesComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PropsesBreaker>().Eager();
    container.Bind<PropsesHitEffects>().Eager();
}

} // namespace game
