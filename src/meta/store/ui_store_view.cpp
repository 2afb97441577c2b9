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
    _view->ShowStarted.Add(this, &UIStoreView::OnViewShowStarted);
    _view->HideStarted.Add(this, &UIStoreView::OnViewHideStarted);
    _view->HideFinished.Add(this, &UIStoreView::HideTabContent);
}

void UIStoreView::OnViewShowStarted() {
    const auto update = [this](Catalog&, ISkin& skin) { TryCreateOrUpdateSkinItem(skin); };
    _skinState->Changed.Add(this, &UIStoreView::TryCreateOrUpdateSkinItem);
    _skinSystem->SkinUpdated.Add(this, update);
    _skinSystem->ActiveSkinChanged.Add(this, update);
    _store->SelectedChanged.Add(this, &UIStoreView::TrySetSelectedSkinItem);
    ShowTabContent();
}

void UIStoreView::OnViewHideStarted() {
    _skinState->Changed.RemoveAll(this);
    _skinSystem->SkinUpdated.RemoveAll(this);
    _skinSystem->ActiveSkinChanged.RemoveAll(this);
    _store->SelectedChanged.RemoveAll(this);
}

SkinData UIStoreView::CreateSkinData(ISkin& skin) const {
    return {.Skin = skin,
            .IsUnlocked = _skinState->IsUnlocked(skin),
            .IsCurrent = _skinState->IsCurrent(skin),
            .LevelNumber = _skinsLevelConfig->TryGetLevelNumber(skin),
            .IsAvailable = _skinState->IsAvailable(skin)};
}

std::vector<SkinData> UIStoreView::GetSkins(const Catalog& catalog) const {
    std::vector<SkinData> listed;
    for (const Ref<ISkin>& skin : catalog.Skins()) {
        const SkinData data = CreateSkinData(*skin);
        if (data.IsAvailable || data.LevelNumber) listed.push_back(data);
    }
    return listed;
}

bool UIStoreView::IsViewVisible() const { return _view->IsVisible(); }

} // namespace meta
