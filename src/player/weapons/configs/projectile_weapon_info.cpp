/*
 * Decides whether a reload goes round by round, and refuses durations and an animation speed that
 * are not above 0.
 */
#include "player/weapons/configs/projectile_weapon_info.h"

namespace player {

ENGINE_REGISTER(EquipmentItemInfo)
ENGINE_REGISTER(ProjectileWeaponInfo)

bool ProjectileWeaponInfo::ReloadingInfo::IsProgressive(bool isEmpty) const {
    // A Progressive gun with a separate, non-progressive empty reload refills at once when empty,
    // but still loads round by round while rounds are left.
    const bool refillsAtOnce = isEmpty && HasEmptyReload && !ProgressiveEmptyReload;
    return ReloadType == player::ReloadType::Progressive && !refillsAtOnce;
}

void ProjectileWeaponInfo::Validate() const {
    Require(Shooting.FireDuration > 0, "FireDuration must be above 0");
    Require(Shooting.FireAnimationSpeed > 0, "at a FireAnimationSpeed of 0 the gun freezes in its shot");
    Require(Reloading.ReloadDuration > 0 && Reloading.EmptyReloadDuration > 0, "a reload must take time");
}

} // namespace player
