/*
 * Moves the camera's field of view towards a target at a steady speed, one step a frame. A target
 * is the view measured in Initialize times a factor of the held gun: the normal one on a gun
 * change, the aim or the normal one on an aim change. A single routine does the moving; a new
 * target replaces it and starts from wherever the view then is.
 */
#include "player/camera/camera_fov.h"

#include "foundation/routines/routines_runner.h"
#include "player/camera/actor_camera.h"
#include "player/controls/actor_aim_controller.h"
#include "player/loadout/player_guns_controller.h"
#include "player/weapons/configs/gun_fov_config.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"

namespace player {

CameraFOV::CameraFOV(ActorCamera& actorCamera, PlayerGunsController& playerGunsController,
                     ActorAimController& aimController, foundation::SceneRoutinesRunner& routinesRunner)
    : _actorCamera(actorCamera),
      _playerGunsController(playerGunsController),
      _aimController(aimController),
      _routinesRunner(routinesRunner) {}

void CameraFOV::Initialize() {
    _startFOV = _actorCamera.FieldOfView();
    _playerGunsController.GunChanged.Add(this, &CameraFOV::OnGunChanged);
    _aimController.AimChanged.Add(this, &CameraFOV::OnAimChanged);
}

void CameraFOV::Dispose() {
    _changeFovRoutine.Stop();
    _playerGunsController.GunChanged.RemoveAll(this);
    _aimController.AimChanged.RemoveAll(this);
}

void CameraFOV::SetDefaultFOV(float fieldOfView) { _actorCamera.SetDefaultFieldOfView(fieldOfView); }

void CameraFOV::OnGunChanged(Weapon& gun) {
    _fovConfig = gun.Config().FOVConfig();
    // The factor is applied to the start value and not to the current one, so that factors do not
    // pile up: from 60, a gun with 0.9 and then one with 0.8 give 54 and then 48.
    SetDefaultFOV(_startFOV * _fovConfig->NormalFOVFactor());
    ChangeFOV(_fovConfig->NormalFOVFactor());
}

void CameraFOV::OnAimChanged(bool isAiming) {
    // Before the first gun there is no config to take a factor or a speed from, so the aim leaves
    // the view alone.
    if (_fovConfig) ChangeFOV(isAiming ? _fovConfig->AimFOVFactor() : _fovConfig->NormalFOVFactor());
}

void CameraFOV::ChangeFOV(float factor) {
    _changeFovRoutine.Stop();
    _changeFovRoutine =
        _routinesRunner.StartRoutine(ChangeFOVRoutine(_startFOV * factor, _fovConfig->FovChangeSpeed()));
}

Routine CameraFOV::ChangeFOVRoutine(float target, float speed) {
    // The exact comparison can end the loop because MoveTowards gives the target itself once it is
    // within a step: with steps of 4, 60 goes to 56 and then to exactly 54.
    while (_actorCamera.FieldOfView() != target) {
        _actorCamera.SetFieldOfView(Math::MoveTowards(_actorCamera.FieldOfView(), target, speed * Time::Delta()));
        co_await NextFrame();
    }
}

} // namespace player
