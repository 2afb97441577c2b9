#pragma once

#include "prelude.h"

namespace meta {

/// When the store's items load and release their assets.
struct StoreConfig {
    bool IsPreloadSkins() const { return _isPreloadSkins; }
    float UnloadSkinsDelay() const { return _unloadSkinsDelay; }

    /// An owned gun's template loads with its item, and not only when that is selected.
    bool _isPreloadSkins = false;
    /// Seconds after an item's return to the pool.
    float _unloadSkinsDelay = 0;

    ENGINE_RECORD(StoreConfig, (_isPreloadSkins, _unloadSkinsDelay))
};

} // namespace meta
