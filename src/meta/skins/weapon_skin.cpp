#include "meta/skins/weapon_skin.h"

#include "engine/ui/graphics/sprite.h"
#include "player/weapons/weapon_component_installer.h"

namespace meta {

ENGINE_REGISTER(WeaponSkin)

void WeaponSkin::Validate() const {
    LoadableSkin::Validate();
    Require(_gunId != player::EWeaponId::NONE, "a weapon skin needs a gun");
    Require(Icon() && SkinRef(), "a weapon skin needs an icon and a template");
    // The store names and prices the skin's gun, and play holds what the template makes.
    const auto& gun = Assets::Load<player::WeaponComponentInstaller>(SkinRef().name);
    Require(gun.GunId() == _gunId,
            fmt::format("its template, {}, is a gun of the _gunId {}, and the skin's _gunId is {}",
                        TemplateFile(SkinRef().name), EnumName(gun.GunId()), EnumName(_gunId)));
}

} // namespace meta
