#pragma once

#include "player/weapons/configs/gun_records.h"
#include "player/weapons/configs/projectile_weapon_recoil_info.h"

namespace foundation {
class SceneRoutinesRunner;
}

namespace player {

class ActorAimController;
class CameraMove;
class CameraPhysic;
class PlayerPhysic;
class Weapon;
class WeaponConfig;

/// Kicks the gun and the camera at each shot, lets the aim climb, and brings it back once the player stops firing.
class WeaponRecoil final : public Object, public IInitializable, public ITickable, public IDisposable {
public:
    WeaponRecoil(Weapon& gun, const WeaponConfig& config, PlayerPhysic& playerPhysic, CameraMove& cameraMove,
                 CameraPhysic& cameraPhysic, ActorAimController& aimController,
                 foundation::SceneRoutinesRunner& routinesRunner);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void AddDryFireForce() { KickViewModel(_recoilInfo->ViewModelRecoil.DryFireForce, 1); }
    void ChangeFireModeForce() { KickViewModel(_recoilInfo->ViewModelRecoil.ChangeFireModeForce, 1); }
    void StopRecoil();

private:
    float AimFactor() const;
    void OnLaunched();
    void KickViewModel(const RecoilForce& force, float multiplier);
    void StartRecoil();
    void UpdateRecoil(float deltaTime);
    void UpdatePattern(float deltaTime);
    void UpdateControl(float deltaTime);
    Routine RecoilControlRoutine();

    Weapon& _gun;
    PlayerPhysic& _playerPhysic;
    CameraMove& _cameraMove;
    CameraPhysic& _cameraPhysic;
    ActorAimController& _aimController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    Ref<const ProjectileWeaponRecoilInfo> _recoilInfo;
    GunMagazineConfig _magazineConfig;

    bool _additiveRecoilActive = false;
    bool _recoilControlActive = false;
    float _recoilStartTime = 0;
    /// The pitch and yaw still to be given back: what the pattern added and the player has not pulled against.
    Vector2 _recoilToAdd{0};
    Vector2 _recoilToAddStart{0};
    /// The share of it that is given back in a second.
    float _recoilFrameRemove = 0;
    int _continuouslyUsedTimes = 0;
    RoutineHandle _recoilControlRoutine;
    /// Stays set when the control routine ends with the trigger held, so that no second wait starts before the
    /// next shot begins a new climb.
    bool _isRecoilControlRequested = false;
};

} // namespace player
