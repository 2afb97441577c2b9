#pragma once

#include "prelude.h"

namespace game {
class LevelSegment;
class LevelsController;
} // namespace game

namespace ui {
class UIGameWeaponView;
} // namespace ui

namespace player {

class PlayerGunsController;
class Weapon;

/// Reloads at the reload button, and on the way to each new checkpoint.
class PlayerGunReloadController final : public Object, public IInitializable, public IDisposable {
public:
    PlayerGunReloadController(PlayerGunsController& playerGunsController, game::LevelsController& levelsController,
                              ui::UIGameWeaponView& weaponView);

    void Initialize() override;
    void Dispose() override;

private:
    void PlayerGunChanged(Weapon& gun);
    void OnReloadClick();
    void OnLevelSegmentLoaded(game::LevelSegment& segment);
    void OnLevelSegmentUnloaded(game::LevelSegment& segment);
    void OnCheckpointChanged();

    PlayerGunsController& _playerGunsController;
    game::LevelsController& _levelsController;
    ui::UIGameWeaponView& _weaponView;
    Ref<Weapon> _gun;
};

} // namespace player
