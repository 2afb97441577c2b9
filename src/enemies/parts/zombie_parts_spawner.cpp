/*
 * Hands out the pieces that replace cut-off parts and registers each one with
 * ZombiePartsDespawner. A template gets its pool the first time it is asked for, either ahead of
 * time through TryPreloadFromConfig or by the first spawn.
 */
#include "enemies/parts/zombie_parts_spawner.h"

#include "enemies/parts/zombie_part_config.h"
#include "enemies/parts/zombie_parts_despawner.h"
#include "enemies/parts/zombie_separated_part.h"
#include "engine/scene/pools.h"

namespace enemies {

ENGINE_REGISTER(ZombiePartsSpawnerConfig)
ENGINE_REGISTER(ZombiePartsSpawnerComponentInstaller)

void ZombiePartsSpawnerConfig::Validate() const {
    Require(!_poolConfig._recycle, "a recycled piece would fade at the time that was set for its earlier use");
}

bool ZombiePartsSpawner::TryPreloadFromConfig(const ZombiePartConfig& config) {
    if (!config.CanBeSeparated()) return false;
    const GameObject& original = config.Template()->GetObject();
    // An existing pool is left as it is, so the settings are applied once for each template and
    // later calls cost only a lookup.
    if (Pools::FindByTemplate(original)) return true;
    const auto& settings = _config.EffectPoolConfig();
    Pool& pool = Pools::For(original);
    pool.Configure({settings._capacity, settings._recycle, settings._stamp});
    pool.Preload(settings._preload);
    return true;
}

Ref<ZombieSeparatedPart> ZombiePartsSpawner::TryInstantiateFromConfig(const ZombiePartConfig& config, Vector3 position,
                                                                      Quaternion rotation) {
    // Without an earlier preload this sets up the pool, so that Spawn doesn't run before the
    // configured capacity is in place.
    if (!TryPreloadFromConfig(config)) return {};
    const Ref<ZombieSeparatedPart> piece = Pools::Spawn(*config.Template(), {position, rotation});
    if (piece) {
        _zombiePartsDespawner.AddActiveObject(piece->GetObject());
    } else if (_config.EffectPoolConfig()._warnings) {
        Log::Warning("The pool of \"{}\" has run out", config.Template()->Name());
    }
    return piece;
}

} // namespace enemies
