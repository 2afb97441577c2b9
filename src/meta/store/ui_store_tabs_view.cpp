/*
 * Lists the skins of one catalog at a time and keeps tab, current skin and selection in step.
 * Opening a tab rebuilds the items, settles the current skin and then selects one through the
 * store. The highlight and the scroll are not done there: they follow when the store's
 * SelectedChanged reaches TrySetSelectedSkinItem. The gun store overrides the tab switch to open
 * on the loaded level's catalog, and refuses clicks on locked tabs.
 */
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

// Prefers the catalog's current skin if it is available, then the first available one in the list,
// then simply the first. With a current skin that is not available and a list of A (locked) and B
// (owned), B is taken. The list must hold something when the current skin is not available, as
// at(0) throws on an empty one.
ISkin& GetCurrentSkin(const Catalog& catalog, const std::vector<SkinData>& listed) {
    if (catalog.IsSkinAvailable(*catalog.Current())) return *catalog.Current();
    const auto owned = std::ranges::find_if(listed, &SkinData::IsAvailable);
    return *(owned != listed.end() ? *owned : listed.at(0)).Skin;
}

} // namespace

ENGINE_REGISTER(UIStoreTabsView)
ENGINE_REGISTER(UIWeaponsStoreTabsView)

void UIStoreTabsView::Initialize() {
    _itemsController->ItemClicked.Add(this, &UIStoreTabsView::OnItemClicked);
    for (const Ref<UIStoreTabView>& tab : _tabs) tab->Clicked.Add(this, &UIStoreTabsView::OnTabClicked);
}

void UIStoreTabsView::Deinitialize() {
    for (const Ref<UIStoreTabView>& tab : _tabs) {
        if (tab) tab->Clicked.Remove(this, &UIStoreTabsView::OnTabClicked);
    }
}

void UIStoreTabsView::SetCurrentTab(bool force) { SetCurrentTab(*_tabs.front(), force); }

void UIStoreTabsView::SetCurrentTab(UIStoreTabView& tab, bool force) {
    if (_currentTab && _currentTab == &tab && !force) return;
    // Set before anything below can raise an event, so that a handler that comes back here for the
    // same tab returns early instead of rebuilding the list.
    _currentTab = tab;
    _currentCatalog = GetSkinsCatalog(tab.SkinsCatalogId());
    _itemsController->ClearItems();
    const std::vector<SkinData> listed = GetSkins(*_currentCatalog);
    // The items have to exist before a skin is selected, because the highlight is found by
    // searching them.
    for (const SkinData& data : listed) _itemsController->CreateSkinItem(tab, data);

    ISkin& current = GetCurrentSkin(*_currentCatalog, listed);
    SetSkinAsCurrent(current);
    const Ref<ISkin> selected = GetSelectedSkin();
    // Keeps a selection that belongs to this tab, and otherwise falls back to the tab's current
    // skin.
    SetSkinAsSelected(selected && IsTabHasSkin(tab, *selected) ? selected : Ref<ISkin>(current));
}

// _currentTab stays set although its items are gone, so ShowTabContent has to force the switch;
// without that the same tab would return early and stay empty.
void UIStoreTabsView::HideTabContent() {
    _itemsController->ClearItems();
    SetSkinAsSelected(nullptr);
}

void UIStoreTabsView::TryCreateOrUpdateSkinItem(ISkin& skin) {
    // Skins of other catalogs are ignored here; they are read afresh when their tab is opened.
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
    // Does nothing if the tab is already open. If it is not, this creates the items that the next
    // two calls depend on.
    SetCurrentTab(**tab, false);
    _itemsController->SetSelectedSkin(skin);
    // There is no point in animating a list that is not fully on screen yet, so it jumps instead.
    _itemsController->ScrollToSelectedSkin(!IsViewVisible());
}

void UIStoreTabsView::OnItemClicked(UIStoreItem& item) {
    ISkin& skin = *item.GetSkinData().Skin;
    SetSkinAsSelected(skin);
    // A locked skin can be selected for a look, but only an available one becomes current.
    if (IsSkinAvailable(skin)) SetSkinAsCurrent(skin);
}

bool UIStoreTabsView::IsTabHasSkin(const UIStoreTabView& tab, const ISkin& skin) const {
    return GetSkinsCatalog(tab.SkinsCatalogId())->IsSkinExistInCatalog(skin.Id());
}

void UIWeaponsStoreTabsView::Construct(game::LevelsController& levelsController, game::ILevelsSystem& levelsSystem) {
    _levelsController = levelsController;
    _levelsSystem = levelsSystem;
}

void UIWeaponsStoreTabsView::Initialize() {
    UIStoreTabsView::Initialize();
    for (const Ref<UIStoreTabView>& tab : Tabs()) {
        if (const auto weaponTab = tab.As<UIWeaponStoreTabView>()) {
            // Every gun tab starts out locked, so clicks on it are refused until
            // CheckTabsLockedStates has run.
            weaponTab->SetAvailableState(false);
            weaponTab->SetLockedState(true);
            weaponTab->SetLockedByLevelState(false);
            weaponTab->SetSelectedState(false);
        }
    }
}

void UIWeaponsStoreTabsView::SetCurrentTab(bool force) {
    const std::string catalogId = _levelsController->CurrentLevelConfig()->GunsCatalogId();
    bool isMatched = false;
    for (const Ref<UIStoreTabView>& tab : Tabs()) {
        if (tab->SkinsCatalogId() != catalogId) continue;
        isMatched = true;
        SetCurrentTab(*tab, force);
    }
    // Comes after the loop so that the level's own tab is already _currentTab and counts as
    // available.
    CheckTabsLockedStates(_currentTab);
    if (!isMatched) UIStoreTabsView::SetCurrentTab(force);
}

void UIWeaponsStoreTabsView::SetCurrentTab(UIStoreTabView& tab, bool force) {
    if (_currentTab && _currentTab == &tab && !force) return;
    // The old tab loses its highlight before the pointer moves on. A tab that is not a gun tab
    // leaves _currentTab null, so none is highlighted.
    if (_currentTab) _currentTab->SetSelectedState(false);
    _currentTab = Ref<UIStoreTabView>(tab).As<UIWeaponStoreTabView>();
    if (_currentTab) _currentTab->SetSelectedState(true);
    UIStoreTabsView::SetCurrentTab(tab, force);
}

void UIWeaponsStoreTabsView::OnTabClicked(UIStoreTabView& tab) {
    const auto weaponTab = Ref<UIStoreTabView>(tab).As<UIWeaponStoreTabView>();
    if (weaponTab && weaponTab->IsAvailable() && !weaponTab->IsLocked() && !weaponTab->IsLockedByLevel())
        SetCurrentTab(tab, false);
}

// Sorts each gun tab by the first level that uses its catalog. At level 3, a catalog first used at
// 2 is available; one first used at 5 is locked by level and shows 6; one that no level uses is
// locked outright. The open tab counts as available in any case.
void UIWeaponsStoreTabsView::CheckTabsLockedStates(const UIWeaponStoreTabView* currentTab) {
    const int level = _levelsSystem->LevelNumber();
    for (const Ref<UIStoreTabView>& tab : Tabs()) {
        const auto weaponTab = tab.As<UIWeaponStoreTabView>();
        if (!weaponTab) continue;
        const std::optional<int> first = FindFirstLevel(tab->SkinsCatalogId());
        weaponTab->SetAvailableState(weaponTab == currentTab || (first && level >= *first));
        weaponTab->SetLockedByLevelState(first && level < *first);
        if (first && level < *first) weaponTab->SetLockedLevel(*first);
        weaponTab->SetLockedState(!first);
    }
}

std::optional<int> UIWeaponsStoreTabsView::FindFirstLevel(const std::string& catalogId) const {
    for (int level = 0; level < _levelsSystem->LevelsCount(); ++level) {
        if (_levelsSystem->GetLevelConfig(level, true).GunsCatalogId() == catalogId) return level;
    }
    return std::nullopt;
}

} // namespace meta
