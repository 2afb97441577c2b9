#pragma once

#include <span>

#include "player/weapons/configs/gun_records.h"

namespace foundation {
class SceneRoutinesRunner;
class SFXManager;
struct DelayedSound;
} // namespace foundation

namespace player {

class ProjectileWeaponInfo;
class Weapon;
class WeaponConfig;

/// The magazine: it gives a round to each shot, and reloads when it runs empty or is asked to.
class WeaponClip final : public Object, public IInitializable, public IDisposable {
public:
    /// The count is still that before the reload.
    Event<> ReloadingStarted;
    /// Not raised for a reload that a shot cuts short.
    Event<> ReloadingEnded;
    Event<int> AmmoCountChanged;

    void Construct(Weapon& gun, WeaponConfig& config, ProjectileWeaponInfo& weaponInfo,
                   foundation::SceneRoutinesRunner& routinesRunner, foundation::SFXManager& sfxManager);
    void Initialize() override;
    void Dispose() override;

    int CurrentAmmoCount() const { return _currentAmmoCount; }
    int MagazineSize() const { return _magazineConfig.MagazineSize(); }
    bool IsEmpty() const { return _currentAmmoCount <= 0; }
    /// The gun cannot fire. A reload that goes round by round only counts until the first round is in.
    bool IsReloading() const { return _isReloading; }

    /// Does nothing when the magazine is full or is being reloaded.
    void TryReload();

private:
    void OnLaunched();
    void OnEmitEnded();
    void SetAmmoCount(int count);

    Routine ReloadRoutine();
    Routine SingleReloadRoutine();
    Routine ProgressiveReloadRoutine();
    /// Starts the sounds of loading the magazine or one round, and gives the wait for it.
    Seconds Load(bool fromEmpty, Vector3 position);
    void PlaySoundsWithSpeedMult(std::span<const foundation::DelayedSound> sounds, Vector3 position);

    Ref<Weapon> _gun;
    Ref<ProjectileWeaponInfo> _weaponInfo;
    Ref<foundation::SceneRoutinesRunner> _routinesRunner;
    Ref<foundation::SFXManager> _sfxManager;
    GunMagazineConfig _magazineConfig;
    GunReloadingConfig _reloadingConfig;
    int _currentAmmoCount = 0;
    bool _isReloading = false;
    RoutineHandle _reloadingRoutine;
};

} // namespace player
