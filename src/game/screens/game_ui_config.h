/*
 * Groups settings in a nested record that the asset holds by value. It is handed out by const
 * reference, so readers cannot change it or keep it beyond the asset.
 */
#pragma once

#include "prelude.h"

namespace game {

/// Settings of the game's screens.
class GameUIConfig final : public Asset {
public:
    struct WinViewConfig {
        /// Counted from 0.
        int StartShowStoreButtonLevelNumber() const { return _startShowStoreButtonLevelNumber; }

        int _startShowStoreButtonLevelNumber = 0;

        ENGINE_RECORD(WinViewConfig, (_startShowStoreButtonLevelNumber))
    };

    const WinViewConfig& WinViewConfigs() const { return _winViewConfigs; }

private:
    WinViewConfig _winViewConfigs;

    ENGINE_ASSET(GameUIConfig, (Asset), (_winViewConfigs))
};

} // namespace game
