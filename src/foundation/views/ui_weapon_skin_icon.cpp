#include "foundation/views/ui_weapon_skin_icon.h"

#include "foundation/assets/assets_loader.h"
#include "meta/skins/weapon_skin.h"

namespace foundation {

ENGINE_REGISTER(UIWeaponSkinIcon)

void UIWeaponSkinIcon::LoadIcon(const meta::WeaponSkin& weaponSkin) {
    _requestedSkin = weaponSkin;
    AssetsLoader::LoadAssetWithReferenceAsync(weaponSkin.Icon(), {this, &UIWeaponSkinIcon::OnIconLoaded});
}

void UIWeaponSkinIcon::ResetIcon() {
    _requestedSkin = nullptr;
    ResetSprite();
}

void UIWeaponSkinIcon::OnDestroy() { AssetsLoader::UnloadAsset(_loadedSprite); }

void UIWeaponSkinIcon::OnIconLoaded(const AssetRef<Sprite>& reference, Ref<Sprite> sprite) {
    if (!_requestedSkin || reference != _requestedSkin->Icon()) return AssetsLoader::UnloadAsset(sprite);
    AssetsLoader::UnloadAsset(_loadedSprite);
    _loadedSprite = sprite;
    SetSprite(sprite);
}

} // namespace foundation
