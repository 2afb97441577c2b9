#pragma once

#include "meta/store/ui_store_item.h"

namespace engine {
class Sprite;
}

namespace player {
class UIGunUpgradeInfoView;
}

namespace meta {

class StoreItemsAssetsLoader;
class WeaponSkin;
struct StoreConfig;

/// A gun in the store's list, which loads its icon and shows its upgrades.
class UIWeaponStoreItem final : public UIStoreItem {
public:
    void Construct(StoreItemsAssetsLoader& assetsLoader, const StoreConfig& config);

    void SetSkinData(const SkinData& data) override;
    void SetSelectedState(bool isSelected) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LoadSkin();
    /// A result that arrives once the item has moved on to another gun is given back, not shown.
    void OnIconSpriteLoaded(AssetRef<Sprite> reference, Ref<Sprite> sprite);
    void OnSkinLoaded(AssetRef<GameObject> reference, Ref<GameObject> skin);

    Ref<GameObject> _loading;
    Ref<player::UIGunUpgradeInfoView> _upgradeInfoView;

    Ref<StoreItemsAssetsLoader> _assetsLoader;
    const StoreConfig* _config = nullptr;
    /// Taken at creation rather than with the first loaded icon, so that an item refilled before any icon arrived
    /// keeps its placeholder.
    Ref<Sprite> _defaultIconSprite;
    Ref<WeaponSkin> _currentSkin;

    ENGINE_COMPONENT(UIWeaponStoreItem, (UIStoreItem), (_loading, _upgradeInfoView))
};

} // namespace meta
