/*
 * Keeps the aim flag and announces its changes. TryChangeAim toggles it under conditions and a
 * level's unload clears it without any; both go through ChangeAiming, which is silent when nothing
 * changes. The class also follows the held gun, to hear its reloads start, and the loaded
 * segments, whose checkpoint changes make that gun reload.
 */
#include "player/controls/actor_aim_controller.h"

#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/loadout/player_guns_controller.h"
#include "player/moving/actor_moving.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"
#include "ui/hud/ui_game_weapon_view.h"

namespace player {

ActorAimController::ActorAimController(ActorMoving& actorMoving, PlayerGunsController& playerGunsController,
                                       game::LevelsController& levelsController, ui::UIGameWeaponView& weaponView)
    : _actorMoving(actorMoving),
      _playerGunsController(playerGunsController),
      _levelsController(levelsController),
      _weaponView(weaponView) {}

void ActorAimController::Initialize() {
    _playerGunsController.GunChanged.Add(this, &ActorAimController::PlayerGunChanged);
    _weaponView.AimButtonClicked.Add(this, &ActorAimController::OnChangeAimClicked);
    _levelsController.LevelSegmentLoaded.Add(this, &ActorAimController::OnLevelSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &ActorAimController::OnLevelSegmentUnloaded);
    _levelsController.LevelUnloaded.Add(this, &ActorAimController::OnLevelUnloaded);
}

void ActorAimController::Dispose() {
    _playerGunsController.GunChanged.RemoveAll(this);
    _weaponView.AimButtonClicked.RemoveAll(this);
    _levelsController.LevelSegmentLoaded.RemoveAll(this);
    _levelsController.LevelSegmentUnloaded.RemoveAll(this);
    _levelsController.LevelUnloaded.RemoveAll(this);
    // This event belongs to the current gun's clip and not to a service, so it is dropped
    // separately, and only if a gun has ever come.
    if (_gun) _gun->Clip().ReloadingStarted.RemoveAll(this);
}

void ActorAimController::TryChangeAim() {
    // The conditions hold for both directions: while the player reloads or runs, a toggle can
    // neither start the aim nor end it.
    if (_gun && !_gun->Clip().IsReloading() && !_actorMoving.IsRunning()) ChangeAiming(!_isAiming);
}

void ActorAimController::ChangeAiming(bool isAim) {
    // The new value is stored before the event is raised, so a handler that reads the flag sees
    // the new state. The old value that exchange returns filters out repeats: true after true
    // raises nothing.
    if (std::exchange(_isAiming, isAim) != isAim) AimChanged(isAim);
}

void ActorAimController::PlayerGunChanged(Weapon& gun) {
    // The old clip must be left while _gun still points to its gun. When the same gun comes again,
    // this keeps the subscription single.
    if (_gun) _gun->Clip().ReloadingStarted.RemoveAll(this);
    _gun = gun;
    gun.Clip().ReloadingStarted.Add(this, &ActorAimController::OnReloadStarted);
}

void ActorAimController::OnLevelSegmentLoaded(game::LevelSegment& segment) {
    // Each segment has its own event, so the subscription is made at its load and taken back at
    // its unload.
    segment.CheckpointChanged.Add(this, &ActorAimController::OnCheckpointChanged);
}

void ActorAimController::OnLevelSegmentUnloaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.RemoveAll(this);
}

// A gun change keeps the aim, but a level that ends with it on must not hand it to the next one.
void ActorAimController::OnLevelUnloaded() { ChangeAiming(false); }

void ActorAimController::OnCheckpointChanged() {
    // A checkpoint change before the first gun has nothing to reload.
    if (_gun) _gun->Reload();
}

} // namespace player
