/*
 * Turns a config into a living zombie by way of the pooling factory. Both sources end in one
 * handler, which revives the zombie, sets it waiting and only then hands it to the caller. That
 * order lets the caller set a checkpoint, which SetAlive would otherwise clear.
 */
#include "enemies/spawning/zombie_factory.h"

#include "enemies/spawning/zombie_config.h"
#include "enemies/zombie/zombie.h"
#include "foundation/pools/asset_poolable_factory.h"

namespace enemies {

ENGINE_REGISTER(ZombieFactoryComponentInstaller)

void ZombieFactory::InstantiateFromConfig(const ZombieConfig* config, Vector3 position, Quaternion rotation,
                                          Callback<Zombie&> callback) {
    if (!config) return Log::Error("A zombie cannot be spawned without a config");
    // The caller's callback is captured by copy, because a reference is spawned after this call
    // has returned.
    const Callback<GameObject&> onSpawned{this, [callback](GameObject& object) {
                                              Zombie* zombie = object.GetComponent<Zombie>();
                                              // An object without a Zombie on it ends here, and
                                              // the caller is not called back.
                                              if (!zombie) return;
                                              zombie->SetAlive();
                                              zombie->SetWaiting(true);
                                              callback(*zombie);
                                          }};
    if (config->Source() == SourceType::Reference) {
        return _factory.InstantiateFromAssets(config->ZombieReference(), position, rotation, onSpawned);
    }
    if (!config->ZombieTemplate()) return Log::Error("The zombie config \"{}\" has no template", config->Path());
    // The level's despawner only takes back what the factory has announced.
    _factory.Spawned(
        _factory.InstantiateTemplate(config->ZombieTemplate()->GetObject(), position, rotation, onSpawned));
}

void ZombieFactoryComponentInstaller::InstallBindings(Container& container) { container.Bind<ZombieFactory>().Eager(); }

} // namespace enemies
