/*
 * Shows a gun skin in the store and loads its icon and model as they are needed. SetSkinData
 * requests the icon at once; the model is requested there too if skins are preloaded, and
 * otherwise when an available item is selected. Answers may arrive after the item has moved on to
 * another skin, so both callbacks compare the reference with the current skin and unload what no
 * longer fits.
 */
#include "meta/store/ui_weapon_store_item.h"

#include "engine/tween/tween.h"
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
    // Only the address is kept, so the config has to outlive the item.
    _config = &config;
}

void UIWeaponStoreItem::OnCreate() {
    UIStoreItem::OnCreate();
    // Taken before any skin is set, while the icon is still the item's own.
    _defaultIconSprite = IconSprite();
}

void UIWeaponStoreItem::OnDisable() {
    UIStoreItem::OnDisable();
    Tween::Kill(&_loading->GetTransform());
}

void UIWeaponStoreItem::SetSkinData(const SkinData& data) {
    // An item given another skin goes back to the default icon, so the old gun is not seen while
    // the new icon loads. A refresh with the same skin keeps its icon.
    if (_currentSkin && data.Skin != _currentSkin) {
        ChangeIconSprite(_defaultIconSprite);
        _currentSkin = nullptr;
    }
    UIStoreItem::SetSkinData(data);
    _currentSkin = data.Skin.As<WeaponSkin>();
    if (_currentSkin) {
        // Switched on before the request, so that an answer given at once can still switch it off.
        _loading->SetActive(true);
        _assetsLoader->LoadIcon(*this, _currentSkin->Icon(), {this, &UIWeaponStoreItem::OnIconSpriteLoaded});
        if (_config->IsPreloadSkins() && IsAvailable()) LoadSkin();
    }
    _upgradeInfoView->GetObject().SetActive(data.IsOpen());
    if (_currentSkin) _upgradeInfoView->ChangeGun(_currentSkin->GunId(), IsAvailable());
}

void UIWeaponStoreItem::SetSelectedState(bool isSelected) {
    UIStoreItem::SetSelectedState(isSelected);
    if (!_config->IsPreloadSkins() && isSelected && IsAvailable()) LoadSkin();
}

void UIWeaponStoreItem::LoadSkin() {
    if (_currentSkin) _assetsLoader->LoadSkin(*this, _currentSkin->SkinRef(), {this, &UIWeaponStoreItem::OnSkinLoaded});
}

void UIWeaponStoreItem::OnIconSpriteLoaded(AssetRef<Sprite> reference, Ref<Sprite> sprite) {
    // If the item asked for A and now shows B, A's late icon is unloaded and the loading mark
    // stays on for B.
    if (!_currentSkin || _currentSkin->Icon() != reference) return _assetsLoader->UnloadAsset(*this, sprite);
    ChangeIconSprite(sprite);
    _loading->SetActive(false);
}

void UIWeaponStoreItem::OnSkinLoaded(AssetRef<GameObject> reference, Ref<GameObject> skin) {
    // A current template stays recorded by the loader until the item's assets are released.
    if (!_currentSkin || _currentSkin->SkinRef() != reference) _assetsLoader->UnloadAsset(*this, skin);
}

} // namespace meta
