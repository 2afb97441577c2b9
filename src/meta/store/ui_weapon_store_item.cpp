#include "meta/store/ui_weapon_store_item.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "meta/skins/weapon_skin.h"
#include "meta/store/store_config.h"
#include "meta/store/store_items_assets_loader.h"
#include "player/upgrade_widgets/ui_gun_upgrade_info_view.h"

namespace meta {

ENGINE_REGISTER(UIWeaponStoreItem)

void UIWeaponStoreItem::Construct(StoreItemsAssetsLoader& assetsLoader, const StoreConfig& config) {
    _assetsLoader = assetsLoader;
    _isPreloadSkins = config._isPreloadSkins;
}

void UIWeaponStoreItem::OnCreate() {
    UIStoreItem::OnCreate();
    _defaultIconSprite = _icon->GetSprite();
}

void UIWeaponStoreItem::SetSkinData(const SkinData& data) {
    if (data.Skin != GetSkinData().Skin) _icon->SetSprite(_defaultIconSprite);
    UIStoreItem::SetSkinData(data);
    const Ref<WeaponSkin> weapon = data.Skin.As<WeaponSkin>();
    _loading->SetActive(weapon);
    _upgradeInfoView->GetObject().SetActive(weapon && data.IsOpen());
    if (!weapon) return;
    _assetsLoader->LoadIcon(*this, {this, &UIWeaponStoreItem::OnIconSpriteLoaded});
    if (_isPreloadSkins && data.IsAvailable) _assetsLoader->LoadSkin(*this);
    _upgradeInfoView->ChangeGun(weapon->GunId(), data.IsAvailable);
}

void UIWeaponStoreItem::SetSelectedState(bool isSelected) {
    UIStoreItem::SetSelectedState(isSelected);
    if (isSelected && !_isPreloadSkins && GetSkinData().IsAvailable) _assetsLoader->LoadSkin(*this);
}

void UIWeaponStoreItem::OnIconSpriteLoaded(Ref<Sprite> sprite) {
    _icon->SetSprite(sprite);
    _loading->SetActive(false);
}

} // namespace meta
