#pragma once

#include "prelude.h"

namespace foundation {
class AssetPoolableFactory;
} // namespace foundation

namespace enemies {

class Zombie;
class ZombieConfig;

/// The only way into a level for a zombie: it arrives reborn, waiting and without a checkpoint.
class ZombieFactory final : public Object {
public:
    explicit ZombieFactory(foundation::AssetPoolableFactory& factory) : _factory(factory) {}

    /// Calls back on a later frame for a reference, at once for a template, and never when nothing can be spawned.
    void InstantiateFromConfig(const ZombieConfig* config, Vector3 position, Quaternion rotation,
                               Callback<Zombie&> callback = {});

private:
    foundation::AssetPoolableFactory& _factory;
};

class ZombieFactoryComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(ZombieFactoryComponentInstaller, (ComponentInstaller), ())
};

} // namespace enemies
