/*
 * Sends two triggers, the reload button and a changed checkpoint, to the reload of the gun in
 * hand. The gun is kept in _gun, taken once at the start and then replaced through GunChanged.
 * Checkpoints are reported by the level segments, so the controller follows the loading and
 * unloading of segments to attach to each one.
 */
#include "player/controls/player_gun_reload_controller.h"

#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/loadout/player_guns_controller.h"
#include "player/weapons/weapon.h"
#include "ui/hud/ui_game_weapon_view.h"

namespace player {

PlayerGunReloadController::PlayerGunReloadController(PlayerGunsController& playerGunsController,
                                                     game::LevelsController& levelsController,
                                                     ui::UIGameWeaponView& weaponView)
    : _playerGunsController(playerGunsController), _levelsController(levelsController), _weaponView(weaponView) {}

void PlayerGunReloadController::Initialize() {
    // A gun made before this controller listened raised its GunChanged unheard: without taking it here, the reload
    // button would do nothing until the next gun.
    _gun = _playerGunsController.CurrentGun();
    _playerGunsController.GunChanged.Add(this, &PlayerGunReloadController::PlayerGunChanged);
    _weaponView.ReloadButtonClicked.Add(this, &PlayerGunReloadController::OnReloadClick);
    _levelsController.LevelSegmentLoaded.Add(this, &PlayerGunReloadController::OnLevelSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &PlayerGunReloadController::OnLevelSegmentUnloaded);
}

void PlayerGunReloadController::Dispose() {
    _playerGunsController.GunChanged.RemoveAll(this);
    _weaponView.ReloadButtonClicked.RemoveAll(this);
    _levelsController.LevelSegmentLoaded.RemoveAll(this);
    _levelsController.LevelSegmentUnloaded.RemoveAll(this);
}

// Several segments may be loaded at once, and each carries its own event, so the listener is added
// per segment and not once for the level.
void PlayerGunReloadController::OnLevelSegmentLoaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.Add(this, &PlayerGunReloadController::OnCheckpointChanged);
}

void PlayerGunReloadController::OnLevelSegmentUnloaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.RemoveAll(this);
}

// From here on both triggers act on the new gun.
void PlayerGunReloadController::PlayerGunChanged(Weapon& gun) { _gun = gun; }

// Before the first gun arrives _gun is empty, and the click is ignored.
void PlayerGunReloadController::OnReloadClick() {
    if (_gun) _gun->Reload();
}

void PlayerGunReloadController::OnCheckpointChanged() {
    if (_gun) _gun->Reload();
}

} // namespace player
