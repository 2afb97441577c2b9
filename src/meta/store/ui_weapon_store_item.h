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
struct StoreConfig;

/// A gun in the store's list, which loads its icon and shows its upgrades.
class UIWeaponStoreItem final : public UIStoreItem {
public:
    void Construct(StoreItemsAssetsLoader& assetsLoader, const StoreConfig& config);

    void SetSkinData(const SkinData& data) override;
    void SetSelectedState(bool isSelected) override;

private:
    void OnCreate() override;
    void OnIconSpriteLoaded(Ref<Sprite> sprite);

    Ref<GameObject> _loading;
    Ref<player::UIGunUpgradeInfoView> _upgradeInfoView;

    Ref<StoreItemsAssetsLoader> _assetsLoader;
    bool _isPreloadSkins = false;
    Ref<Sprite> _defaultIconSprite;

    ENGINE_COMPONENT(UIWeaponStoreItem, (UIStoreItem), (_loading, _upgradeInfoView))
};

} // namespace meta
