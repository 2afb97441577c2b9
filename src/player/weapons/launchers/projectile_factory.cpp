/*
 * Spawns a projectile at a pose, injects, activates and initializes it in that order, and returns
 * an empty Ref when the template or the spawned object is missing.
 */
#include "player/weapons/launchers/projectile_factory.h"

#include "engine/scene/pools.h"
#include "player/weapons/launchers/projectile.h"

namespace player {

Ref<Projectile> ProjectileFactory::InstantiateTemplate(Ref<Projectile> original, Vector3 position, Quaternion rotation,
                                                       const BulletConfig& bulletConfig) {
    if (!original) {
        Log::Warning("ProjectileFactory->InstantiateTemplate: the template is missing");
        return {};
    }
    const Ref<Projectile> projectile = Pools::Spawn(*original, {position, rotation});
    if (!projectile) return {};
    // Does nothing for one that has flown before.
    _diContainer.Inject(projectile->GetObject());
    projectile->GetTransform().SetAsLastSibling();
    // Injection has run Construct by now, so the BulletPath exists before the object becomes
    // active.
    projectile->GetObject().SetActive(true);
    projectile->Initialize(bulletConfig);
    return projectile;
}

void ProjectileFactoryInstaller::InstallBindings(Container& container) { container.Bind<ProjectileFactory>().Eager(); }

} // namespace player
