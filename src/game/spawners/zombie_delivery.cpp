/*
 * Decides the fate of a requested zombie at the moment it arrives, not when it was asked for: it
 * is handed on if the requester's object is still there and active, and despawned otherwise.
 */
#include "game/spawners/zombie_delivery.h"

#include "enemies/spawning/zombie_config.h"
#include "enemies/zombie/zombie.h"
#include "engine/scene/pools.h"

namespace game {

Callback<enemies::Zombie&> ZombieDelivery(Component& requester, Callback<enemies::Zombie&> onArrived) {
    return Callback<enemies::Zombie&>::Unowned(
        [object = Ref<GameObject>(requester.GetObject()), onArrived = std::move(onArrived)](enemies::Zombie& zombie) {
            // Existence is tested first, because a missing object cannot be asked whether it is
            // active.
            if (!object || !object->IsActiveInHierarchy()) return Pools::Despawn(zombie.GetObject());
            onArrived(zombie);
        });
}

void ValidateLevelZombie(const enemies::ZombieConfig* config) {
    Require(config && config->Source() == enemies::SourceType::Reference,
            "a level's zombies must come by Reference, to load on demand");
}

} // namespace game
