/*
 * The frame of a store screen: derived classes fill and empty the content, and this base decides
 * when. Initialize runs once on creation and Deinitialize on destruction, while ShowTabContent and
 * HideTabContent run with each showing and hiding of the view.
 */
#pragma once

#include <optional>
#include <vector>

#include "foundation/views/ui_view_events_handler.h"
#include "meta/store/ui_store_item.h"

namespace engine {
class UIView;
}

namespace meta {

class Catalog;
class ISkin;
class SkinState;
class SkinSystem;
class SkinsLevelConfig;
class Store;

/// Base of a store screen, which follows the skins and the selection while it is up.
class UIStoreView : public Component {
public:
    void Construct(Store& store, SkinSystem& skinSystem, const SkinsLevelConfig& skinsLevelConfig,
                   SkinState& skinState);

protected:
    // An override has to call this one, or the view's events are never followed.
    void OnCreate() override;
    void OnDestroy() override;

    virtual void ShowTabContent() = 0;
    // Called after hiding has finished, when the skin and selection listeners are already gone, so
    // changes made here do not come back.
    virtual void HideTabContent() = 0;
    // Called for a skin of any catalog, so the override has to filter out those it does not list.
    virtual void TryCreateOrUpdateSkinItem(ISkin& skin) = 0;
    virtual void TrySetSelectedSkinItem(ISkin& skin) = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

    Ref<Catalog> GetSkinsCatalog(const std::string& id) const;
    /// Those that are owned, or that a level unlocks.
    std::vector<SkinData> GetSkins(const Catalog& catalog) const;
    SkinData CreateSkinData(ISkin& skin) const;
    SkinData CreateSkinData(ISkin& skin, std::optional<int> levelNumber) const;
    void SetSkinAsSelected(Ref<ISkin> skin);
    void SetSkinAsCurrent(ISkin& skin);
    bool IsSkinAvailable(const ISkin& skin) const;
    bool IsSkinCurrent(const ISkin& skin) const;
    bool IsSkinUnlocked(const ISkin& skin) const;
    Ref<ISkin> GetSelectedSkin() const;
    /// Fully shown.
    bool IsViewVisible() const;

private:
    void OnViewShowStarted();
    void OnViewHideStarted();
    void OnViewHideFinished() { HideTabContent(); }
    // Three sources of change share one handler, so the same skin may be refreshed more than once.
    void OnSkinStateChanged(ISkin& skin) { TryCreateOrUpdateSkinItem(skin); }
    void OnSkinUpdated(Catalog&, ISkin& skin) { TryCreateOrUpdateSkinItem(skin); }
    void OnActiveSkinChanged(Catalog&, ISkin& skin) { TryCreateOrUpdateSkinItem(skin); }
    void OnSelectedChanged(ISkin& skin) { TrySetSelectedSkinItem(skin); }

    Ref<UIView> _view;
    Ref<Store> _store;
    Ref<SkinSystem> _skinSystem;
    Ref<const SkinsLevelConfig> _skinsLevelConfig;
    Ref<SkinState> _skinState;
    // Empty until OnCreate, since it is built from the view.
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIStoreView, (Component), (_view))
};

} // namespace meta
