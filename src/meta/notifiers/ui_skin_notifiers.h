#pragma once

#include <string>
#include <vector>

#include "meta/skins/skin_ids.h"
#include "prelude.h"

namespace meta {

class ISkin;
class SkinSystem;
class SkinsAlertActiveStates;
class UIStoreItem;

/// Shows a "new" badge, a child of its object, while one of its skins wants attention.
class UIBaseSkinNotifier : public Component {
public:
    void Construct(SkinSystem& skinSystem, SkinsAlertActiveStates& alertActiveStates);

protected:
    void OnCreate() override { ChangeAlert(false, true); }
    void TryUpdateAlert(bool immediately);
    bool IsNeedToAlert(const ISkin& skin) const;

    Ref<SkinSystem> _skinSystem;

private:
    virtual bool IsSkinImportant(const ISkin& skin) const = 0;
    virtual bool IsAlertActive() const = 0;

    void OnEnable() override { TryUpdateAlert(false); }
    void OnDisable() override { ChangeAlert(false, true); }
    void ChangeAlert(bool isActive, bool immediately);

    Ref<Transform> _container;
    Ref<SkinsAlertActiveStates> _alertActiveStates;

    ENGINE_COMPONENT(UIBaseSkinNotifier, (Component), (_container))
};

/// For a button that leads to catalogs.
class UICatalogsSkinNotifier final : public UIBaseSkinNotifier {
private:
    bool IsSkinImportant(const ISkin& skin) const override;
    bool IsAlertActive() const override;

    std::vector<CatalogId> _skinsCatalogIds;

    ENGINE_COMPONENT(UICatalogsSkinNotifier, (UIBaseSkinNotifier), (_skinsCatalogIds))
};

/// For an item of the store's list.
class UIStoreItemSkinNotifier final : public UIBaseSkinNotifier {
public:
    void SetCurrentSkin(Ref<ISkin> skin);

private:
    void OnCreate() override;
    bool IsSkinImportant(const ISkin& skin) const override { return &skin == _skin; }
    bool IsAlertActive() const override { return _skin && IsNeedToAlert(*_skin); }

    Ref<UIStoreItem> _item;
    Ref<ISkin> _skin;

    ENGINE_COMPONENT(UIStoreItemSkinNotifier, (UIBaseSkinNotifier), (_item))
};

} // namespace meta
