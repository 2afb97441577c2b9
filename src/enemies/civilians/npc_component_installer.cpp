/*
 * Binds one civilian's config, damageable and view as ready instances, and has the container make
 * its effects spawner and health holder. Validate demands what these bindings rely on.
 */
#include "enemies/civilians/npc_component_installer.h"

#include "enemies/civilians/npc.h"
#include "enemies/civilians/npc_config.h"
#include "enemies/civilians/npc_damageable.h"
#include "game/health/health.h"
#include "ui/shadows/shadow_target.h"

namespace enemies {

ENGINE_REGISTER(NpcComponentInstaller)

void NpcComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_npcConfig);
    container.BindInstance(_npcDamageable);
    container.BindInstance(_npc);
    // Eager, so it is made without anyone asking for it; its own settings are passed along.
    container.Bind<NpcEffectsSpawner>().AsInterfaces().With(_effectsSpawnerConfig).Eager();
    container.Bind<NpcHealth>().Eager();
}

void NpcComponentInstaller::Validate() const {
    // The null checks come first, so a missing reference is reported before the civilian is put
    // together.
    Require(_npc && _npcDamageable && _npcConfig && _effectsSpawnerConfig._hitEffectTransform,
            "a civilian needs its view, its damageable, its config and a place for hit effects");
}

} // namespace enemies
