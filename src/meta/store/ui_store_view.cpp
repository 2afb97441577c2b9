/*
 * Ties a store screen's listeners to its view's showing and hiding. The skin and selection events
 * are followed from the start of showing to the start of hiding, while the content is cleared only
 * when hiding has finished, so the list stays in place as the view closes. The remaining methods
 * pass questions and changes to the skin state, the skin system and the store for derived screens.
 */
#include "meta/store/ui_store_view.h"

#include "engine/ui/views/ui_view.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_level_config.h"
#include "meta/store/store.h"

namespace meta {

void UIStoreView::Construct(Store& store, SkinSystem& skinSystem, const SkinsLevelConfig& skinsLevelConfig,
                            SkinState& skinState) {
    _store = store;
    _skinSystem = skinSystem;
    _skinsLevelConfig = skinsLevelConfig;
    _skinState = skinState;
}

void UIStoreView::OnCreate() {
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, &UIStoreView::OnViewShowStarted);
    _viewEventsHandler->HideStarted.Add(this, &UIStoreView::OnViewHideStarted);
    _viewEventsHandler->HideFinished.Add(this, &UIStoreView::OnViewHideFinished);
    // Runs once the view's handlers are in place; derived screens attach their own listeners here.
    Initialize();
}

void UIStoreView::OnDestroy() {
    // Dropped first, so no view event can reach a screen that has already been deinitialized.
    _viewEventsHandler.reset();
    Deinitialize();
}

void UIStoreView::OnViewShowStarted() {
    _skinState->Changed.Add(this, &UIStoreView::OnSkinStateChanged);
    _skinSystem->SkinUpdated.Add(this, &UIStoreView::OnSkinUpdated);
    _skinSystem->ActiveSkinChanged.Add(this, &UIStoreView::OnActiveSkinChanged);
    _store->SelectedChanged.Add(this, &UIStoreView::OnSelectedChanged);
    // The listeners are added before the content is filled, because a selection made during
    // filling has to come back through OnSelectedChanged to be highlighted.
    ShowTabContent();
}

void UIStoreView::OnViewHideStarted() {
    _skinState->Changed.Remove(this, &UIStoreView::OnSkinStateChanged);
    _skinSystem->SkinUpdated.Remove(this, &UIStoreView::OnSkinUpdated);
    _skinSystem->ActiveSkinChanged.Remove(this, &UIStoreView::OnActiveSkinChanged);
    _store->SelectedChanged.Remove(this, &UIStoreView::OnSelectedChanged);
}

Ref<Catalog> UIStoreView::GetSkinsCatalog(const std::string& id) const { return _skinSystem->GetCatalogFromId(id); }

// Keeps the catalog's order. With A owned, B not owned but given by level 7, and C neither, the
// result is A and B, and B carries the 7.
std::vector<SkinData> UIStoreView::GetSkins(const Catalog& catalog) const {
    std::vector<SkinData> listed;
    for (const Ref<ISkin>& skin : catalog.Skins()) {
        if (IsSkinAvailable(*skin)) {
            listed.push_back(CreateSkinData(*skin));
        } else if (const std::optional<int> levelNumber = _skinsLevelConfig->TryGetLevelNumber(*skin)) {
            // Passes on the level just found, which saves looking it up a second time.
            listed.push_back(CreateSkinData(*skin, levelNumber));
        }
    }
    return listed;
}

SkinData UIStoreView::CreateSkinData(ISkin& skin) const {
    return CreateSkinData(skin, _skinsLevelConfig->TryGetLevelNumber(skin));
}

// The flags are a snapshot of the skin state at this moment, so an item needs new data after a
// change.
SkinData UIStoreView::CreateSkinData(ISkin& skin, std::optional<int> levelNumber) const {
    return {.Skin = skin,
            .IsUnlocked = IsSkinUnlocked(skin),
            .IsCurrent = IsSkinCurrent(skin),
            .LevelNumber = levelNumber,
            .IsAvailable = IsSkinAvailable(skin)};
}

// Null stands for no selection.
void UIStoreView::SetSkinAsSelected(Ref<ISkin> skin) { _store->SelectSkin(skin); }

void UIStoreView::SetSkinAsCurrent(ISkin& skin) { _skinState->SetCurrent(skin, true, false); }

bool UIStoreView::IsSkinAvailable(const ISkin& skin) const { return _skinState->IsAvailable(skin); }

bool UIStoreView::IsSkinCurrent(const ISkin& skin) const { return _skinState->IsCurrent(skin); }

bool UIStoreView::IsSkinUnlocked(const ISkin& skin) const { return _skinState->IsUnlocked(skin); }

Ref<ISkin> UIStoreView::GetSelectedSkin() const { return _store->SelectedSkin(); }

bool UIStoreView::IsViewVisible() const { return _view->IsVisible(); }

} // namespace meta
