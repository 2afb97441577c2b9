#include "foundation/pools/self_despawner.h"

namespace foundation {

void SelfDespawner::MarkToDespawn() {
    // Cleared first, so a deactivation that calls back here through OnDisable returns at once.
    if (!std::exchange(_isAlive, false)) return;
    if (_despawnItself) {
        Pools::Despawn(GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

} // namespace foundation
