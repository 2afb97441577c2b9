#include "enemies/looks/eyes_emission.h"

#include "enemies/zombie/zombie.h"

namespace enemies {

ENGINE_REGISTER(EyesEmission)
ENGINE_REGISTER(ZombieEyesColors)

void EyesEmission::Construct(Zombie& zombie) {
    zombie.Died.Add(this, [this] { SetActive(false); });
    zombie.Reborn.Add(this, [this] { SetActive(true); });
}

} // namespace enemies
