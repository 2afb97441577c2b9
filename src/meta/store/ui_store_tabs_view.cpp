#include "meta/store/ui_store_tabs_view.h"

#include <algorithm>

#include "engine/ui/views/ui_view.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_controller.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_level_config.h"
#include "meta/store/store.h"
#include "meta/store/ui_store_item.h"
#include "meta/store/ui_store_items_controller.h"
#include "meta/store/ui_store_tab_view.h"

namespace meta {

namespace {

ISkin& GetCurrentSkin(const Catalog& catalog, const std::vector<SkinData>& listed) {
    if (catalog.IsSkinAvailable(*catalog.Current())) return *catalog.Current();
    const auto owned = std::ranges::find_if(listed, &SkinData::IsAvailable);
    return *(owned != listed.end() ? *owned : listed.at(0)).Skin;
}

} // namespace

ENGINE_REGISTER(UIStoreTabsView)
ENGINE_REGISTER(UIWeaponsStoreTabsView)

void UIStoreTabsView::OnCreate() {
    UIStoreView::OnCreate();
    _itemsController->ItemClicked.Add(this, &UIStoreTabsView::OnItemClicked);
    for (const Ref<UIStoreTabView>& tab : _tabs) tab->Clicked.Add(this, &UIStoreTabsView::OnTabClicked);
}

void UIStoreTabsView::SetCurrentTab(UIStoreTabView& tab, bool force) {
    if (_currentTab == &tab && !force) return;
    _currentTab = tab;
    for (const Ref<UIStoreTabView>& each : _tabs) each->SetSelectedState(each == _currentTab);

    const Catalog& catalog = *_skinSystem->GetCatalogFromId(tab.SkinsCatalogId());
    const std::vector<SkinData> listed = GetSkins(catalog);
    _itemsController->ClearItems();
    for (const SkinData& data : listed) _itemsController->CreateSkinItem(tab, data);

    ISkin& current = GetCurrentSkin(catalog, listed);
    _skinState->SetCurrent(current);
    const Ref<ISkin> selected = _store->SelectedSkin();
    _store->SelectSkin(selected && IsTabHasSkin(tab, *selected) ? *selected : current);
}

void UIStoreTabsView::HideTabContent() {
    _itemsController->ClearItems();
    _store->SelectSkin(nullptr);
}

void UIStoreTabsView::TryCreateOrUpdateSkinItem(ISkin& skin) {
    if (!_currentTab || !IsTabHasSkin(*_currentTab, skin)) return;
    if (const Ref<UIStoreItem> item = _itemsController->TryGetItem(skin)) {
        item->SetSkinData(CreateSkinData(skin));
    } else {
        _itemsController->CreateSkinItem(*_currentTab, CreateSkinData(skin));
    }
}

void UIStoreTabsView::TrySetSelectedSkinItem(ISkin& skin) {
    const auto tab = std::ranges::find_if(_tabs, [&](const auto& each) { return IsTabHasSkin(*each, skin); });
    if (tab == _tabs.end()) return;
    SetCurrentTab(**tab, false);
    _itemsController->SetSelectedSkin(skin);
    _itemsController->ScrollToSelectedSkin(!IsViewVisible());
}

void UIStoreTabsView::OnTabClicked(UIStoreTabView& tab) {
    if (tab.CanBeOpened()) SetCurrentTab(tab, false);
}

void UIStoreTabsView::OnItemClicked(UIStoreItem& item) {
    ISkin& skin = *item.GetSkinData().Skin;
    _store->SelectSkin(skin);
    if (_skinState->IsAvailable(skin)) _skinState->SetCurrent(skin);
}

bool UIStoreTabsView::IsTabHasSkin(const UIStoreTabView& tab, const ISkin& skin) const {
    return _skinSystem->GetCatalogFromId(tab.SkinsCatalogId())->IsSkinExistInCatalog(skin.Id());
}

void UIWeaponsStoreTabsView::Construct(game::LevelsController& levelsController, game::ILevelsSystem& levelsSystem) {
    _levelsController = levelsController;
    _levelsSystem = levelsSystem;
}

void UIWeaponsStoreTabsView::ShowTabContent() {
    const std::string catalogId(_levelsController->CurrentLevelConfig()->GunsCatalogId());
    const auto match = std::ranges::find(Tabs(), catalogId, &UIStoreTabView::SkinsCatalogId);
    UIStoreTabView& opened = *(match != Tabs().end() ? *match : Tabs().front());
    SetCurrentTab(opened, true);
    for (const Ref<UIStoreTabView>& tab : Tabs()) {
        if (const auto weaponTab = tab.As<UIWeaponStoreTabView>()) {
            weaponTab->SetLockState(FindFirstLevel(tab->SkinsCatalogId()), _levelsSystem->LevelNumber(),
                                    tab == &opened);
        }
    }
}

std::optional<int> UIWeaponsStoreTabsView::FindFirstLevel(const std::string& catalogId) const {
    for (int level = 0; level < _levelsSystem->LevelsCount(); ++level) {
        if (_levelsSystem->GetLevelConfig(level, true).GunsCatalogId() == catalogId) return level;
    }
    return std::nullopt;
}

} // namespace meta
