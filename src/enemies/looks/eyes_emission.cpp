#include "enemies/looks/eyes_emission.h"

#include "enemies/zombie/zombie.h"

namespace enemies {

ENGINE_REGISTER(EyesEmission)
ENGINE_REGISTER(ZombieEyesColors)

// Heard from injection on, not only from the first frame: a zombie killed within the frame that made it would
// otherwise keep its eyes lit.
void EyesEmission::Construct(Zombie& zombie) {
    zombie.Died.Add(this, [this] { SetActive(false); });
    zombie.Reborn.Add(this, [this] { SetActive(true); });
}

} // namespace enemies
