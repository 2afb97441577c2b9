#pragma once

#include <vector>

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
    void OnCreate() override;
    SkinData CreateSkinData(ISkin& skin) const;
    /// Those that are owned, or that a level unlocks.
    std::vector<SkinData> GetSkins(const Catalog& catalog) const;
    bool IsViewVisible() const;

    Ref<Store> _store;
    Ref<SkinSystem> _skinSystem;
    Ref<SkinState> _skinState;

private:
    virtual void ShowTabContent() = 0;
    virtual void HideTabContent() = 0;
    virtual void TryCreateOrUpdateSkinItem(ISkin& skin) = 0;
    virtual void TrySetSelectedSkinItem(ISkin& skin) = 0;

    void OnViewShowStarted();
    void OnViewHideStarted();

    Ref<UIView> _view;
    Ref<const SkinsLevelConfig> _skinsLevelConfig;

    ENGINE_COMPONENT(UIStoreView, (Component), (_view))
};

} // namespace meta
