/*
 * Turns touches into trigger calls on the current gun. Enable subscribes to touch, gun and input
 * events; each touch passes a virtual Can check before the virtual Start or End runs, so derived
 * classes can change both the conditions and the action. _isShooting is the shared state, and
 * SetShootingState is the one place that writes it after construction.
 */
#include "player/shooting/base_shoot_controller.h"

#include "player/input/player_input.h"
#include "player/input/player_single_touch_checker.h"
#include "player/loadout/player_guns_controller.h"
#include "player/weapons/weapon.h"

namespace player {

BaseShootController::BaseShootController(PlayerSingleTouchChecker& singleTouchChecker,
                                         PlayerGunsController& playerGunsController, PlayerInput& playerInput)
    : _playerSingleTouchChecker(singleTouchChecker),
      _playerGunsController(playerGunsController),
      _playerInput(playerInput) {}

void BaseShootController::Enable() {
    _isEnabled = true;
    _playerSingleTouchChecker.TouchDowned.Add(this, &BaseShootController::TryStartShooting);
    _playerSingleTouchChecker.TouchUpped.Add(this, &BaseShootController::TryEndShooting);
    _playerGunsController.GunChanged.Add(this, &BaseShootController::OnPlayerGunChanged);
    _playerInput.Disabled.Add(this, &BaseShootController::OnPlayerInputDisabled);
    // Comes after _isEnabled is set, because an override of ChangeGun may follow the gun's events
    // just while enabled. GunChanged reports later changes, so the present gun is fetched here.
    ChangeGun(_playerGunsController.CurrentGun());
}

void BaseShootController::Disable() {
    // From here on IsArmed is false, so a derived class that must release the trigger has to do so
    // before calling this.
    _isEnabled = false;
    SetShootingState(false);
    _playerSingleTouchChecker.TouchDowned.RemoveAll(this);
    _playerSingleTouchChecker.TouchUpped.RemoveAll(this);
    _playerGunsController.GunChanged.RemoveAll(this);
    _playerInput.Disabled.RemoveAll(this);
}

void BaseShootController::TryStartShooting() {
    if (CanStartShooting()) StartShooting();
}

void BaseShootController::TryEndShooting() {
    if (CanEndShooting()) EndShooting();
}

// Uses _gun unchecked: callers must have passed a check that includes IsArmed.
void BaseShootController::StartShooting() {
    _gun->StartShooting();
    SetShootingState(true);
}

void BaseShootController::EndShooting() {
    _gun->EndShooting(false);
    SetShootingState(false);
}

void BaseShootController::SetShootingState(bool isShooting) {
    // Stored before the event, so a listener that asks IsShooting gets the new value.
    _isShooting = isShooting;
    ShootingStateChanged(isShooting);
}

bool BaseShootController::IsArmed() const { return _isEnabled && _gun && _gun->GetObject().IsActiveInHierarchy(); }

void BaseShootController::OnPlayerGunChanged(Weapon& gun) { ChangeGun(gun); }

} // namespace player
