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

/// A store that lists one catalog at a time.
class UIStoreTabsView : public UIStoreView {
public:
    void Validate() const override { Require(!_tabs.empty(), "a store needs a tab"); }

    const std::vector<Ref<UIStoreTabView>>& Tabs() const { return _tabs; }

protected:
    void SetCurrentTab(UIStoreTabView& tab, bool force);

private:
    void OnCreate() override;
    void ShowTabContent() override { SetCurrentTab(*_tabs.front(), true); }
    void HideTabContent() override;
    void TryCreateOrUpdateSkinItem(ISkin& skin) override;
    void TrySetSelectedSkinItem(ISkin& skin) override;
    void OnTabClicked(UIStoreTabView& tab);
    void OnItemClicked(UIStoreItem& item);
    bool IsTabHasSkin(const UIStoreTabView& tab, const ISkin& skin) const;

    Ref<UIStoreItemsController> _itemsController;
    std::vector<Ref<UIStoreTabView>> _tabs;
    Ref<UIStoreTabView> _currentTab;

    ENGINE_COMPONENT(UIStoreTabsView, (UIStoreView), (_itemsController, _tabs))
};

/// The gun store, which opens on the loaded level's catalog.
class UIWeaponsStoreTabsView final : public UIStoreTabsView {
public:
    void Construct(game::LevelsController& levelsController, game::ILevelsSystem& levelsSystem);

private:
    void ShowTabContent() override;
    std::optional<int> FindFirstLevel(const std::string& catalogId) const;

    Ref<game::LevelsController> _levelsController;
    Ref<game::ILevelsSystem> _levelsSystem;

    ENGINE_COMPONENT(UIWeaponsStoreTabsView, (UIStoreTabsView), ())
};

} // namespace meta
