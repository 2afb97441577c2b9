#pragma once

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

    void AddDryFireForce() { KickViewModel(Info().ViewModelRecoil.DryFireForce, 1); }
    void ChangeFireModeForce() { KickViewModel(Info().ViewModelRecoil.ChangeFireModeForce, 1); }
    void StopRecoil();

private:
    const ProjectileWeaponRecoilInfo& Info() const;
    float AimFactor() const;
    void OnLaunched();
    void KickViewModel(const RecoilForce& force, float multiplier);
    void StartRecoil();
    void UpdatePattern();
    void UpdateControl();
    Routine RecoilControlRoutine();

    Weapon& _gun;
    PlayerPhysic& _playerPhysic;
    CameraMove& _cameraMove;
    CameraPhysic& _cameraPhysic;
    ActorAimController& _aimController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    int _magazineSize;

    bool _additiveRecoilActive = false;
    bool _recoilControlActive = false;
    /// The pitch and yaw still to be given back: what the pattern added and the player has not pulled against.
    Vector2 _recoilToAdd{0};
    Vector2 _recoilToAddStart{0};
    /// The share of it that is given back in a second.
    float _recoilFrameRemove = 0;
    int _continuouslyUsedTimes = 0;
    RoutineHandle _recoilControlRoutine;
};

} // namespace player
