/*
 * Shooting is a routine that makes shots for as long as _lastShots and the magazine allow. The
 * trigger sets _lastShots and starts it: on the press for full auto, on the release for the other
 * types. With auto shooting a second routine does this instead, while the trigger is held and the
 * checker finds a target. The two routines meet in _lastShots, which ends the shooting when set to
 * 0, and in _isShooting, which tells the detector when to look.
 */
#include "player/weapons/common_weapon_emitter.h"

#include "engine/core/random.h"
#include "foundation/routines/routines_runner.h"
#include "player/camera/actor_camera.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/gun_aim_hit_target_checker.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace player {

ENGINE_REGISTER(CommonWeaponEmitter)

void CommonWeaponEmitter::Construct(WeaponClip& clip, WeaponConfig& config, ProjectileWeaponInfo& weaponInfo,
                                    BaseWeaponLauncher& launcher, GunAimHitTargetChecker* gunAimHitTargetChecker,
                                    foundation::SceneRoutinesRunner& routinesRunner, ActorCamera& actorCamera) {
    _clip = clip;
    _launcher = launcher;
    _gunAimHitTargetChecker = gunAimHitTargetChecker;
    _routinesRunner = routinesRunner;
    _actorCamera = actorCamera;
    _gunEmmitConfig = config.EmmitConfig();
    // A duration of 0.2 with a multiplier of 2 gives 0.1 seconds. It is worked out once, so a
    // multiplier changed later has no effect until Construct is called again.
    _fireSeconds = weaponInfo.Shooting.FireDuration / config.ShootingConfig().FireSpeedMult();
    _burstPauseSeconds = weaponInfo.Shooting.BurstPause / config.ShootingConfig().FireSpeedMult();
}

bool CommonWeaponEmitter::CanMakeShot() const { return !_clip->IsEmpty() && !_clip->IsReloading(); }

bool CommonWeaponEmitter::UseAutoShooting() const {
    return _gunAimHitTargetChecker && _gunAimHitTargetChecker->IsEnable();
}

void CommonWeaponEmitter::TriggerDown() {
    _isTriggerStarted = true;
    if (UseAutoShooting()) {
        // An urgent release leaves the detector to end by itself, so an earlier one may still be
        // alive, and two would both start shooting.
        _targetDetectorRoutine.Stop();
        _targetDetectorRoutine = _routinesRunner->StartRoutine(TargetDetectorRoutine());
    } else if (IsFullAuto() && CanShoot()) {
        _lastShots = ShotsForOneTrigger();
        StartShooting();
    }
}

void CommonWeaponEmitter::TriggerUp(bool urgent) {
    // Clearing the flag here makes a second release, or one without a press, do nothing.
    if (!std::exchange(_isTriggerStarted, false) || urgent) return;
    if (UseAutoShooting()) {
        _targetDetectorRoutine.Stop();
        // Lets the shot under way finish its wait and raise EmitEnded, where StopShooting would
        // cut it short.
        _lastShots = 0;
    } else if (IsFullAuto()) {
        StopShooting();
        // A last shot that is cut short never raises EmitEnded, which is what starts the reload.
        if (_clip->IsEmpty()) Gun().Reload();
    } else if (CanShoot()) {
        _lastShots = ShotsForOneTrigger();
        StartShooting();
    }
}

void CommonWeaponEmitter::Dispose() {
    // Both routines use this component's fields when they resume, so neither may outlive it.
    StopShooting();
    _targetDetectorRoutine.Stop();
}

int CommonWeaponEmitter::ShotsForOneTrigger() const {
    const int rounds = _clip->CurrentAmmoCount();
    // A burst of 3 with 2 rounds left gives 2; full auto may use up the whole magazine.
    return IsFullAuto() ? rounds : Math::Min(_gunEmmitConfig.ShotsInOneBurst(), rounds);
}

void CommonWeaponEmitter::StartShooting() {
    StopShooting();
    _shootingRoutine = _routinesRunner->StartRoutine(ShootingRoutine());
}

void CommonWeaponEmitter::StopShooting() {
    // The handle is emptied before the routine is stopped, so IsShooting is already false by then.
    std::exchange(_shootingRoutine, {}).Stop();
    _isShooting = false;
}

Routine CommonWeaponEmitter::ShootingRoutine() {
    // Tested again before each shot, so a reload or a _lastShots set to 0 meanwhile ends the
    // shooting after the current wait.
    while (CanMakeShot() && _lastShots > 0) {
        _isShooting = true;
        EmitStarted();
        MakeShot();
        --_lastShots;
        co_await Seconds(_fireSeconds);
        EmitEnded();
        // The detector waits for this flag to fall, and the frame that follows gives it room to
        // act before the next automatic shot. A burst keeps the flag until its pause is over.
        if (IsFullAuto()) _isShooting = false;
        co_await NextFrame();
    }
    // The handle is still set during the pause, so CanShoot is false and a new pull of the trigger
    // fires nothing.
    if (!IsFullAuto()) co_await Seconds(_burstPauseSeconds);
    _isShooting = false;
    // Listeners ask CanShoot, which must not find this routine still running.
    _shootingRoutine = {};
    OnShootingEnded();
}

Routine CommonWeaponEmitter::TargetDetectorRoutine() {
    while (_isTriggerStarted) {
        co_await WaitWhile([this] { return _isShooting; });
        co_await WaitUntil([this] { return CanMakeShot(); });
        if (IsShooting() && IsFullAuto()) co_await Seconds(_fireSeconds);

        // Between two shots the test must not wait, or it would come too late for the second.
        const bool withDelay = !_isShooting;
        co_await WaitWhile([this] { return _isShooting; });
        const Transform& camera = _actorCamera->GetTransform();
        const bool isDetected =
            co_await _gunAimHitTargetChecker->IsDetected({camera.Position(), camera.Forward()}, withDelay);

        if (isDetected && _isTriggerStarted) {
            // Shooting that is under way goes on with the shots it has; only an idle gun is given
            // new ones.
            if (IsShooting()) continue;
            _lastShots = ShotsForOneTrigger();
            co_await _gunAimHitTargetChecker->WaitShootingDelay();
            StartShooting();
        } else if (IsShooting()) {
            if (IsFullAuto()) co_await Seconds(_fireSeconds);
            // The routine is not stopped but runs out of shots, so it still raises ShootingEnded.
            _lastShots = 0;
        }
    }
    // An urgent release, which does not stop this routine, ends up here, and the shots that were
    // left are dropped.
    _lastShots = 0;
}

void CommonWeaponEmitter::MakeShot() {
    _lastEmitTimestamp = Time::Now();
    const Transform& camera = _actorCamera->GetTransform();
    GenerateFractions(camera);
    _launcher->Launch(camera.Position(), _directions);
}

/// One pellet flies straight, and the others form a ring round it.
void CommonWeaponEmitter::GenerateFractions(const Transform& camera) {
    _directions.assign(1, camera.Forward());
    const int ringCount = _gunEmmitConfig.FractionsInShot() - 1;
    if (ringCount < 1) return;
    // Turns the whole ring at random for each shot. With 9 fractions the 8 outer pellets stand 45
    // degrees apart, and as each strays by at most 20 by default, neighbours keep at least 5
    // between them.
    const float baseAngle = Random::Range(0.0f, 360.0f);
    for (int index = 1; index <= ringCount; ++index) {
        const float angle =
            (baseAngle + 360.0f * index / ringCount + Random::Range(_fractionsDispersionAngle)) * Math::Deg2Rad;
        // Lies across the view in the camera's own axes. Its length is the angle of the
        // deflection, so it is turned into world axes before Euler reads it as degrees.
        const Vector3 deflection =
            Vector3(std::cos(angle), std::sin(angle), 0) * Random::Range(_fractionsDispersionLength);
        _directions.push_back(Math::Euler(camera.TransformVector(deflection)) * camera.Forward());
    }
}

} // namespace player
