#pragma once

#include "meta/skins/skin.h"
#include "player/weapons/weapon_id.h"

namespace meta {

/// A gun as something to unlock, own and select.
class WeaponSkin final : public LoadableSkin {
public:
    player::EWeaponId GunId() const { return _gunId; }
    void Validate() const override;

private:
    player::EWeaponId _gunId = player::EWeaponId::NONE;

    ENGINE_ASSET(WeaponSkin, (LoadableSkin), (_gunId))
};

} // namespace meta
