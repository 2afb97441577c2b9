/*
 * Counts the rounds of one gun and refills them in a routine that it runs on the scene's runner.
 * The launcher's Launched event takes a round and breaks off a running reload, and the emitter's
 * EmitEnded event starts a reload when nothing is left. The count changes only through
 * SetAmmoCount, which keeps it in range and reports it. Construct must come before Initialize,
 * which reads the gun and the magazine size.
 */
#include "player/weapons/weapon_clip.h"

#include "foundation/routines/routines_runner.h"
#include "foundation/sounds/sfx_manager.h"
#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"

namespace player {

void WeaponClip::Construct(Weapon& gun, WeaponConfig& config, ProjectileWeaponInfo& weaponInfo,
                           foundation::SceneRoutinesRunner& routinesRunner, foundation::SFXManager& sfxManager) {
    _gun = gun;
    _weaponInfo = weaponInfo;
    _routinesRunner = routinesRunner;
    _sfxManager = sfxManager;
    _magazineConfig = config.MagazineConfig();
    _reloadingConfig = config.ReloadingConfig();
}

void WeaponClip::Initialize() {
    _gun->Launcher().Launched.Add(this, &WeaponClip::OnLaunched);
    _gun->Emitter().EmitEnded.Add(this, &WeaponClip::OnEmitEnded);
    // The count starts at 0, so filling the magazine also raises AmmoCountChanged.
    SetAmmoCount(MagazineSize());
}

void WeaponClip::Dispose() {
    _gun->Launcher().Launched.RemoveAll(this);
    _gun->Emitter().EmitEnded.RemoveAll(this);
    _reloadingRoutine.Stop();
}

void WeaponClip::TryReload() {
    if (_currentAmmoCount >= MagazineSize() || _reloadingRoutine) return;
    ReloadingStarted();
    _reloadingRoutine = _routinesRunner->StartRoutine(ReloadRoutine());
}

void WeaponClip::OnLaunched() {
    // Rounds that a progressive reload has already put in are kept: from 2 rounds, with three
    // loaded, the shot leaves 4.
    _reloadingRoutine.Stop();
    SetAmmoCount(_currentAmmoCount - 1);
}

void WeaponClip::OnEmitEnded() {
    if (IsEmpty()) TryReload();
}

void WeaponClip::SetAmmoCount(int count) {
    count = Math::Clamp(count, 0, MagazineSize());
    // The new count is stored before the event, so listeners can read it back; setting an equal
    // count raises nothing.
    if (std::exchange(_currentAmmoCount, count) != count) AmmoCountChanged(count);
}

Routine WeaponClip::ReloadRoutine() {
    // The kind of reload is chosen once, from whether the magazine is empty at the start.
    co_await (_weaponInfo->Reloading.IsProgressive(IsEmpty()) ? ProgressiveReloadRoutine() : SingleReloadRoutine());
    // A listener may fire at once, and that shot must not stop this routine.
    _reloadingRoutine = {};
    ReloadingEnded();
}

Routine WeaponClip::SingleReloadRoutine() {
    _isReloading = true;
    co_await Load(IsEmpty() && _weaponInfo->Reloading.HasEmptyReload, _gun->Position());
    // Filled only after the whole wait, so a reload stopped earlier adds no rounds.
    SetAmmoCount(MagazineSize());
    _isReloading = false;
}

Routine WeaponClip::ProgressiveReloadRoutine() {
    const ProjectileWeaponInfo::ReloadingInfo& reloading = _weaponInfo->Reloading;
    const Vector3 position = _gun->Position();
    PlaySoundsWithSpeedMult(reloading.ReloadStartSounds, position);
    co_await Seconds(reloading.ReloadStartDuration);
    while (_currentAmmoCount < MagazineSize()) {
        // Only the round that goes into an empty magazine blocks the gun: from 0 of 3, the flag is
        // set for the first round and stays false for the other two.
        _isReloading = IsEmpty();
        co_await Load(IsEmpty(), position);
        // Cleared before the count rises, so a listener of AmmoCountChanged finds the gun no
        // longer reloading.
        _isReloading = false;
        SetAmmoCount(_currentAmmoCount + 1);
    }
    PlaySoundsWithSpeedMult(reloading.ReloadEndSounds, position);
}

Seconds WeaponClip::Load(bool fromEmpty, Vector3 position) {
    const ProjectileWeaponInfo::ReloadingInfo& reloading = _weaponInfo->Reloading;
    PlaySoundsWithSpeedMult(fromEmpty ? reloading.EmptyReloadSounds : reloading.ReloadSounds, position);
    // The multiplier divides the time: a 3 second reload at 2 takes 1.5 seconds.
    return Seconds((fromEmpty ? reloading.EmptyReloadDuration : reloading.ReloadDuration) /
                   _reloadingConfig.ReloadingSpeedMult());
}

void WeaponClip::PlaySoundsWithSpeedMult(std::span<const foundation::DelayedSound> sounds, Vector3 position) {
    _sfxManager->PlaySoundsDelayed(sounds, position,
                                   _reloadingConfig.SoundsConstantSpeedMult() * _reloadingConfig.ReloadingSpeedMult());
}

} // namespace player
