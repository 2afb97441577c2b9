#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/store/ui_store_view.h"

namespace game {
class ILevelsSystem;
class LevelsController;
} // namespace game

namespace meta {

class ISkin;
class UIStoreItem;
class UIStoreItemsController;
class UIStoreTabView;
class UIWeaponStoreTabView;

/// A store that lists one catalog at a time.
class UIStoreTabsView : public UIStoreView {
public:
    void Validate() const override { Require(!_tabs.empty(), "a store needs a tab"); }

    const std::vector<Ref<UIStoreTabView>>& Tabs() const { return _tabs; }

protected:
    void ShowTabContent() override { SetCurrentTab(true); }
    void HideTabContent() override;
    void TryCreateOrUpdateSkinItem(ISkin& skin) override;
    void TrySetSelectedSkinItem(ISkin& skin) override;
    void Initialize() override;
    void Deinitialize() override;
    /// Shows the first tab.
    virtual void SetCurrentTab(bool force);
    virtual void SetCurrentTab(UIStoreTabView& tab, bool force);
    virtual void OnTabClicked(UIStoreTabView& tab) { SetCurrentTab(tab, false); }

private:
    void OnItemClicked(UIStoreItem& item);
    bool IsTabHasSkin(const UIStoreTabView& tab, const ISkin& skin) const;

    Ref<UIStoreItemsController> _itemsController;
    std::vector<Ref<UIStoreTabView>> _tabs;
    Ref<UIStoreTabView> _currentTab;
    Ref<Catalog> _currentCatalog;

    ENGINE_COMPONENT(UIStoreTabsView, (UIStoreView), (_itemsController, _tabs))
};

/// The gun store, which opens on the loaded level's catalog and locks the catalogs of later levels.
class UIWeaponsStoreTabsView final : public UIStoreTabsView {
public:
    void Construct(game::LevelsController& levelsController, game::ILevelsSystem& levelsSystem);

private:
    void Initialize() override;
    void SetCurrentTab(bool force) override;
    void SetCurrentTab(UIStoreTabView& tab, bool force) override;
    void OnTabClicked(UIStoreTabView& tab) override;
    void CheckTabsLockedStates(const UIWeaponStoreTabView* currentTab);
    /// Counted from 0; none when no level uses the catalog.
    std::optional<int> FindFirstLevel(const std::string& catalogId) const;

    Ref<game::LevelsController> _levelsController;
    Ref<game::ILevelsSystem> _levelsSystem;
    Ref<UIWeaponStoreTabView> _currentTab;

    ENGINE_COMPONENT(UIWeaponsStoreTabsView, (UIStoreTabsView), ())
};

} // namespace meta
