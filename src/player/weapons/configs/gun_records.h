#pragma once

#include "player/weapons/weapon_emit_type.h"

namespace player {

class GunUpgradeConfig;
class UICrosshairConfig;

struct GunMagazineConfig {
    /// Only decides whether the counter is shown: every gun counts its rounds.
    bool _enableAmmo = false;
    int _magazineSize = 0;

    bool EnableAmmo() const { return _enableAmmo; }
    int MagazineSize() const { return _magazineSize; }
    /// Takes the step's magazine size.
    void ApplyUpgrade(const GunUpgradeConfig& upgrade);
    void Validate() const;

    ENGINE_RECORD(GunMagazineConfig, (_enableAmmo, _magazineSize))
};

struct GunEmmitConfig {
    EWeaponEmitType _emitType{};
    int _shotsInOneBurst = 0;
    /// Pellets.
    int _fractionsInShot = 0;

    EWeaponEmitType EmitType() const { return _emitType; }
    int ShotsInOneBurst() const { return _shotsInOneBurst; }
    int FractionsInShot() const { return _fractionsInShot; }
    void Validate() const;

    ENGINE_RECORD(GunEmmitConfig, (_emitType, _shotsInOneBurst, _fractionsInShot))
};

struct WeaponShootingConfig {
    float _fireSpeedMult = 0;

    float FireSpeedMult() const { return _fireSpeedMult; }
    /// Takes the step's fire-speed multiplier.
    void ApplyUpgrade(const GunUpgradeConfig& upgrade);
    void Validate() const;

    ENGINE_RECORD(WeaponShootingConfig, (_fireSpeedMult))
};

struct GunReloadingConfig {
    float _reloadingSpeedMult = 0;
    /// A further divisor of the delays of reload sounds.
    float _soundsConstantSpeedMult = 0;

    float ReloadingSpeedMult() const { return _reloadingSpeedMult; }
    float SoundsConstantSpeedMult() const { return _soundsConstantSpeedMult; }
    /// Takes the step's reloading-speed multiplier; the sounds' divisor is never upgraded.
    void ApplyUpgrade(const GunUpgradeConfig& upgrade);
    void Validate() const;

    ENGINE_RECORD(GunReloadingConfig, (_reloadingSpeedMult, _soundsConstantSpeedMult))
};

/// For a gun that fires by itself while the trigger is held and a target is in its line of fire.
struct GunAutoShootingConfig {
    bool _isEnable = false;
    LayerMask _ignoreHitMask;
    /// Between two looks for a target.
    float _delay = 0;
    /// From finding one to the first shot.
    float _shootingDelay = 0;

    bool IsEnable() const { return _isEnable; }
    LayerMask IgnoreHitMask() const { return _ignoreHitMask; }
    float Delay() const { return _delay; }
    float ShootingDelay() const { return _shootingDelay; }

    ENGINE_RECORD(GunAutoShootingConfig, (_isEnable, _ignoreHitMask, _delay, _shootingDelay))
};

struct GunCrosshairConfig {
    Ref<UICrosshairConfig> _crosshairInfo;
    Ref<UICrosshairConfig> _hitmarkerInfo;

    UICrosshairConfig& CrosshairInfo() const { return *_crosshairInfo; }
    UICrosshairConfig& HitmarkerInfo() const { return *_hitmarkerInfo; }
    void Validate() const;

    ENGINE_RECORD(GunCrosshairConfig, (_crosshairInfo, _hitmarkerInfo))
};

} // namespace player
