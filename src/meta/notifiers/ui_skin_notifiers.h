#pragma once

#include <string>
#include <vector>

#include "meta/skins/skin_ids.h"
#include "prelude.h"

namespace meta {

class Catalog;
class ISkin;
class SkinSystem;
class SkinsAlertActiveStates;
class UIStoreItem;

/// Shows a "new" badge, a child of its object, while one of its skins wants attention.
class UIBaseSkinNotifier : public Component {
public:
    void Construct(meta::SkinSystem& skinSystem, SkinsAlertActiveStates& alertActiveStates);

protected:
    static constexpr float SCALE_DURATION = 0.3f;

    virtual bool IsSkinImportant(const ISkin& skin) const = 0;
    virtual bool IsAlertActive() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

    void TryUpdateAlert(bool immediately);
    void UpdateAlert(bool immediately) { ChangeAlert(IsAlertActive(), immediately); }
    bool CanUpdateAlert() const { return _isEnabled && SkinSystem; }
    void ChangeAlert(bool isActive, bool immediately);
    bool IsNeedToAlert(const ISkin& skin) const;
    void TryUpdateAlertForSkin(const ISkin& skin);

    Ref<meta::SkinSystem> SkinSystem;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAlertActiveStateChanged(ISkin& skin) { TryUpdateAlertForSkin(skin); }

    Ref<Transform> _container;
    Ref<SkinsAlertActiveStates> _alertActiveStates;
    bool _isEnabled = false;

    ENGINE_COMPONENT(UIBaseSkinNotifier, (Component), (_container))
};

/// For a button that leads to catalogs.
class UICatalogsSkinNotifier final : public UIBaseSkinNotifier {
private:
    bool IsSkinImportant(const ISkin& skin) const override;
    bool IsAlertActive() const override { return HasNewItems(); }
    void Initialize() override {}
    void Deinitialize() override {}
    bool HasNewItems() const;
    Ref<Catalog> GetSkinsCatalog(const std::string& id) const;

    std::vector<CatalogId> _skinsCatalogIds;

    ENGINE_COMPONENT(UICatalogsSkinNotifier, (UIBaseSkinNotifier), (_skinsCatalogIds))
};

/// For an item of the store's list.
class UIStoreItemSkinNotifier final : public UIBaseSkinNotifier {
public:
    void SetCurrentSkin(Ref<ISkin> skin);

private:
    bool IsSkinImportant(const ISkin& skin) const override { return &skin == _skin; }
    bool IsAlertActive() const override { return _skin && IsNeedToAlert(*_skin); }
    void Initialize() override;
    void Deinitialize() override;
    /// Raised before the item redraws, so that a pooled item refilled with another skin switches at once.
    void OnItemSkinDataUpdated(UIStoreItem& item);

    Ref<UIStoreItem> _item;
    Ref<ISkin> _skin;

    ENGINE_COMPONENT(UIStoreItemSkinNotifier, (UIBaseSkinNotifier), (_item))
};

} // namespace meta
