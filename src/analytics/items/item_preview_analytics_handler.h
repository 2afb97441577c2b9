#pragma once

#include "prelude.h"

namespace meta {
class ISkin;
class SkinState;
class Store;
} // namespace meta

namespace analytics {

/// Reports each locked gun that the player selects in the store.
class ItemPreviewAnalyticsHandler final : public Object, public IInitializable, public IDisposable {
public:
    ItemPreviewAnalyticsHandler(meta::Store& store, meta::SkinState& skinState)
        : _store(store), _skinState(skinState) {}

    void Initialize() override;
    void Dispose() override;

private:
    struct AnalyticsKeys {
        static constexpr std::string_view PLACEMENT = "store_view";
        static constexpr std::string_view TYPE = "weapon";
    };

    void OnSelectedChanged(meta::ISkin& skin) const;

    meta::Store& _store;
    meta::SkinState& _skinState;
};

} // namespace analytics
