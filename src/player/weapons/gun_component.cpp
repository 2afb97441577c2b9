/*
 * Runs Initialize and Dispose on enable and disable, but only once Construct has set the weapon.
 */
#include "player/weapons/gun_component.h"

#include "player/weapons/weapon.h"

namespace player {

void GunComponent::Construct(Weapon& gun) { _gun = gun; }

void GunComponent::OnEnable() {
    if (IsInitialized()) Initialize();
}

void GunComponent::OnDisable() {
    if (IsInitialized()) Dispose();
}

} // namespace player
