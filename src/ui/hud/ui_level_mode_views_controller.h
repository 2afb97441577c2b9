#pragma once

#include "prelude.h"

namespace game {
class GameController;
class LevelConfig;
class LevelsController;
} // namespace game

namespace ui {

class UIGameSniperView;
class UIGameWeaponView;

/// Shows the views that only one type of level has, for as long as the run lasts.
class UILevelModeViewsController final : public Object, public IInitializable, public IDisposable {
public:
    UILevelModeViewsController(game::LevelsController& levelsController, game::GameController& gameController,
                               UIGameSniperView& sniperView, UIGameWeaponView& weaponView);

    void Initialize() override;
    void Dispose() override;

private:
    void OnLevelLoaded(const game::LevelConfig& level);
    void OnGameActiveChanged(bool isActive);

    game::LevelsController& _levelsController;
    game::GameController& _gameController;
    Ref<UIGameSniperView> _uiGameSniperView;
    Ref<UIGameWeaponView> _weaponView;
};

} // namespace ui
