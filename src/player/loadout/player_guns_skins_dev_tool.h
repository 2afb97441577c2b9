#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace game {
class LevelsController;
} // namespace game

namespace meta {
class SkinState;
class SkinSystem;
} // namespace meta

namespace player {

/// The developer panel's way to every gun.
class PlayerGunsSkinsDevTool final : public devtools::BaseDevTool {
public:
    PlayerGunsSkinsDevTool(meta::SkinSystem& skinSystem, game::LevelsController& levelsController,
                           meta::SkinState& skinState, devtools::DevToolController* devToolController);

    void UnlockAll();
    /// Unlocks and selects the gun that many places on in the level's catalog, wrapping round.
    void SwitchGun(int delta);
    void SwitchToNextGun() { SwitchGun(1); }
    void SwitchToPreviousGun() { SwitchGun(-1); }

private:
    void DrawGUI() override;

    meta::SkinSystem& _skinSystem;
    game::LevelsController& _levelsController;
    meta::SkinState& _skinState;
};

} // namespace player
