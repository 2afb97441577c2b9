#pragma once

#include "prelude.h"

namespace player {

class BulletConfig;
class Projectile;

/// Takes projectiles from their pools, and injects the new ones.
class ProjectileFactory final : public Object {
public:
    explicit ProjectileFactory(Container& diContainer) : _diContainer(diContainer) {}

    Ref<Projectile> InstantiateTemplate(Ref<Projectile> original, Vector3 position, Quaternion rotation,
                                        const BulletConfig& bulletConfig);

private:
    Container& _diContainer;
};

class ProjectileFactoryInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace player
