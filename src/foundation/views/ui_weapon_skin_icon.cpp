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
    // The default is now the icon asked for last, so a skin's icon still loading must not cover it when it arrives.
    _requestedSkin = nullptr;
    ResetSprite();
}

// Nothing could release the icon after its widget is gone.
void UIWeaponSkinIcon::OnDestroy() { AssetsLoader::UnloadAsset(_loadedSprite); }

// Loads may complete out of order: an older icon that arrives late must not replace the one asked for last.
void UIWeaponSkinIcon::OnIconLoaded(const AssetRef<Sprite>& reference, Ref<Sprite> sprite) {
    if (!_requestedSkin || reference != _requestedSkin->Icon()) return AssetsLoader::UnloadAsset(sprite);
    AssetsLoader::UnloadAsset(_loadedSprite);
    _loadedSprite = sprite;
    SetSprite(sprite);
}

} // namespace foundation
