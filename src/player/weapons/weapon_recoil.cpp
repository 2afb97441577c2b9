/*
 * Turns the gun's events into kicks and a climbing aim, then moves the aim back. EmitStarted
 * begins a climb, and Tick follows the pattern while adding up the opposite movement in
 * _recoilToAdd. EmitEnded, or a pause between shots, ends the climb and starts a delayed routine,
 * after which Tick gives the sum back bit by bit. Climb and return never run together, as
 * StartRecoil cancels the return and StopRecoil ends the climb.
 */
#include "player/weapons/weapon_recoil.h"

#include "foundation/routines/routines_runner.h"
#include "player/camera/camera_move.h"
#include "player/camera/camera_physic.h"
#include "player/controls/actor_aim_controller.h"
#include "player/motion/player_physic.h"
#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"

namespace player {

namespace {

/// The aim climbs no longer than this after a shot.
constexpr float AUTO_STOP_RECOIL_DURATION = 0.2f;
/// In square degrees.
constexpr float NEGLIGIBLE_RECOIL = 0.15f;
// Compared with a squared length, so it stands for an amplitude of 0.00001.
constexpr float NEGLIGIBLE_SHAKE = 1e-10f;

bool IsShaking(Vector3 amplitude) { return Math::SqrLength(amplitude) >= NEGLIGIBLE_SHAKE; }

} // namespace

WeaponRecoil::WeaponRecoil(Weapon& gun, const WeaponConfig& config, PlayerPhysic& playerPhysic, CameraMove& cameraMove,
                           CameraPhysic& cameraPhysic, ActorAimController& aimController,
                           foundation::SceneRoutinesRunner& routinesRunner)
    : _gun(gun),
      _playerPhysic(playerPhysic),
      _cameraMove(cameraMove),
      _cameraPhysic(cameraPhysic),
      _aimController(aimController),
      _routinesRunner(routinesRunner),
      _magazineConfig(config.MagazineConfig()) {}

void WeaponRecoil::Initialize() {
    _recoilInfo = _gun.RecoilInfo();
    _gun.Emitter().EmitStarted.Add(this, &WeaponRecoil::StartRecoil);
    _gun.Emitter().EmitEnded.Add(this, &WeaponRecoil::StopRecoil);
    _gun.Launcher().Launched.Add(this, &WeaponRecoil::OnLaunched);
}

void WeaponRecoil::Tick() { UpdateRecoil(Time::Delta()); }

void WeaponRecoil::UpdateRecoil(float deltaTime) {
    // An empty pattern switches off both climb and return, and keeps UpdatePattern from indexing
    // into nothing. The kicks in OnLaunched still happen.
    if (!_recoilInfo || _recoilInfo->CameraRecoil.RecoilPattern.empty()) return;
    if (_additiveRecoilActive) {
        UpdatePattern(deltaTime);
    } else if (_recoilInfo->CameraRecoil.HasRecoilControl && _recoilControlActive) {
        UpdateControl(deltaTime);
    }
}

void WeaponRecoil::Dispose() {
    // The routine goes on using this object after its wait, so it must not outlive it.
    _recoilControlRoutine.Stop();
    _isRecoilControlRequested = false;
    _gun.Emitter().EmitStarted.RemoveAll(this);
    _gun.Emitter().EmitEnded.RemoveAll(this);
    _gun.Launcher().Launched.RemoveAll(this);
}

void WeaponRecoil::StopRecoil() {
    _additiveRecoilActive = false;
    // The emitter's end and the pause check in UpdatePattern can both get here for one climb; only
    // the first call starts the wait.
    if (!std::exchange(_isRecoilControlRequested, true)) {
        _recoilControlRoutine = _routinesRunner.StartRoutine(RecoilControlRoutine());
    }
    _continuouslyUsedTimes = 0;
}

float WeaponRecoil::AimFactor() const {
    return _aimController.IsAiming() ? _recoilInfo->CameraRecoil.AimMultiplier : 1;
}

void WeaponRecoil::OnLaunched() {
    const auto& viewModel = _recoilInfo->ViewModelRecoil;
    // The count includes this shot: the third in a row from a magazine of 30 gives 0.1.
    const float firedShare = static_cast<float>(++_continuouslyUsedTimes) / _magazineConfig.MagazineSize();
    KickViewModel(_aimController.IsAiming() ? viewModel.AimShootForce : viewModel.ShootForce,
                  viewModel.RecoilOverTime.Evaluate(firedShare));

    const RecoilForce& force = _recoilInfo->CameraRecoil.ShootForce;
    _cameraPhysic.AddPositionForce(force.PositionForce() * AimFactor(), force.Distribution);
    _cameraPhysic.AddRotationForce(force.RotationForce() * AimFactor(), force.Distribution);
    const CameraShakeSettings& shake = _recoilInfo->CameraRecoil.ShootShake;
    if (IsShaking(shake.PositionAmplitude) || IsShaking(shake.RotationAmplitude)) _cameraPhysic.DoShake(shake, 1);
}

void WeaponRecoil::KickViewModel(const RecoilForce& force, float multiplier) {
    _playerPhysic.ApplyPositionRecoil(force.PositionForce() * multiplier, 1);
    _playerPhysic.ApplyRotationRecoil(force.RotationForce() * multiplier, 1);
}

void WeaponRecoil::StartRecoil() {
    // Further starts during a climb must not reset its start time or the sum to be given back.
    if (std::exchange(_additiveRecoilActive, true)) return;
    _recoilStartTime = Time::Now();
    _recoilControlActive = false;
    _recoilToAdd = Vector2(0);
    _recoilControlRoutine.Stop();
    // Without this reset, a wait cancelled here would leave the request set, and the next
    // StopRecoil would start no return.
    _isRecoilControlRequested = false;
}

void WeaponRecoil::UpdatePattern(float deltaTime) {
    const auto& recoil = _recoilInfo->CameraRecoil;
    // Shots beyond the pattern repeat its last entry: with 5 entries, the eighth shot uses index
    // 4. Before the first shot is counted, index 0 is used.
    const int index = Math::Clamp(_continuouslyUsedTimes - 1, 0, static_cast<int>(recoil.RecoilPattern.size()) - 1);
    // Entries are speeds per second: 10, with both multipliers at 1 and a frame of 0.02 seconds,
    // moves the aim by 0.2.
    const Vector2 climb = recoil.RecoilPattern[index] * recoil.RecoilPatternMultiplier * AimFactor() * deltaTime;
    _cameraMove.MoveCamera(climb.x, climb.y);
    // Stored with the opposite sign, so that UpdateControl can pass it to the camera as it is.
    _recoilToAdd -= climb;

    const Vector2 pull = _cameraMove.LastMovement;
    for (int axis = 0; axis < 2; ++axis) {
        float& left = _recoilToAdd[axis];
        if (left != 0 && Math::Sign(left) != Math::Sign(-pull[axis])) left = Math::Max(left - pull[axis], 0);
    }
    if (Time::Now() - _gun.Emitter().LastEmitTimestamp() >= AUTO_STOP_RECOIL_DURATION) StopRecoil();
}

void WeaponRecoil::UpdateControl(float deltaTime) {
    const Vector2 pull = _cameraMove.LastMovement;
    for (int axis = 0; axis < 2; ++axis) {
        float& left = _recoilToAdd[axis];
        if (left != 0 && Math::Sign(left) != Math::Sign(pull[axis])) left = Math::Max(left + pull[axis], 0);
    }

    // Follows the pitch alone: 1 left of 4 gives 0.75. With no pitch to return, 0 / 0 gives NaN,
    // which the next step reads as 0.
    const float progress = 1 - _recoilToAdd.x / _recoilToAddStart.x;
    const float ease =
        _recoilInfo->CameraRecoil.RecoilControlCurve.Evaluate(std::isnan(progress) ? 0 : Math::Clamp01(progress));
    // Capping the share at the whole sets an axis to zero where removing more would flip its sign.
    const Vector2 removed = _recoilToAdd * Math::Min(ease * _recoilFrameRemove * deltaTime, 1);
    _cameraMove.MoveCamera(removed.x, removed.y);
    _recoilToAdd -= removed;
    // The limit is about 0.39 degrees in length; what remains below it stays in the aim.
    if (Math::SqrLength(_recoilToAdd) < NEGLIGIBLE_RECOIL) _recoilControlActive = false;
}

Routine WeaponRecoil::RecoilControlRoutine() {
    const auto& recoil = _recoilInfo->CameraRecoil;
    co_await Seconds(recoil.RecoilControlDelay);
    if (_gun.IsTriggered()) co_return;
    // Taken after the delay, as the whole against which UpdateControl measures its progress.
    _recoilToAddStart = _recoilToAdd;
    // The factor is 1 whenever the climb took time.
    const float climbFactor = Math::Max(1 - 1 / (recoil.RecoilControlSpeedMod * (Time::Now() - _recoilStartTime)), 1);
    _recoilFrameRemove =
        Math::Clamp(_recoilToAdd.x * climbFactor, recoil.RecoilControlSpeedRange.x, recoil.RecoilControlSpeedRange.y);
    _recoilControlActive = true;
    // A later StopRecoil may now start a new wait.
    _isRecoilControlRequested = false;
}

} // namespace player
