#pragma once

#include "prelude.h"

namespace enemies {

class ZombiePartConfig;
class ZombiePartsDespawner;
class ZombieSeparatedPart;

/// The size of each pool of pieces.
class ZombiePartsSpawnerConfig final : public Asset {
public:
    struct PoolConfig {
        int _preload = 0;
        /// 0 is unlimited.
        int _capacity = 0;
        bool _recycle = false;
        /// Numbers the pieces in their names.
        bool _stamp = false;
        /// Reports a pool that has run out.
        bool _warnings = false;

        ENGINE_RECORD(PoolConfig, (_preload, _capacity, _recycle, _stamp, _warnings))
    };

    const PoolConfig& EffectPoolConfig() const { return _poolConfig; }

    void Validate() const override;

private:
    PoolConfig _poolConfig;

    ENGINE_ASSET(ZombiePartsSpawnerConfig, (), (_poolConfig))
};

/// Takes pieces from their pools, one pool for each template.
class ZombiePartsSpawner final : public Object {
public:
    ZombiePartsSpawner(ZombiePartsSpawnerConfig& config, ZombiePartsDespawner& zombiePartsDespawner)
        : _config(config), _zombiePartsDespawner(zombiePartsDespawner) {}

    /// False for a part that leaves no piece.
    bool TryPreloadFromConfig(const ZombiePartConfig& config);
    /// None for such a part, and when the pool has run out.
    Ref<ZombieSeparatedPart> TryInstantiateFromConfig(const ZombiePartConfig& config, Vector3 position,
                                                      Quaternion rotation);

private:
    ZombiePartsSpawnerConfig& _config;
    ZombiePartsDespawner& _zombiePartsDespawner;
};

class ZombiePartsSpawnerComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override { container.Bind<ZombiePartsSpawner>().With(_config).Eager(); }

    Ref<ZombiePartsSpawnerConfig> _config;

    ENGINE_COMPONENT(ZombiePartsSpawnerComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace enemies
