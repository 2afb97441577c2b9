#include "meta/skins/weapon_skin.h"

#include "engine/ui/graphics/sprite.h"

namespace meta {

ENGINE_REGISTER(WeaponSkin)

void WeaponSkin::Validate() const {
    Require(_gunId != player::EWeaponId::NONE, "a weapon skin needs a gun");
    Require(Icon() && SkinRef(), "a weapon skin needs an icon and a template");
}

} // namespace meta
