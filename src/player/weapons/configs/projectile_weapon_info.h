/*
 * Describes the shots and reloads of a gun as plain data: durations, sounds and camera forces.
 * ShootingInfo covers firing; ReloadingInfo covers a reload, split into a start, a main part and
 * an end, with a separate set of values for an empty gun. The fields are public and read directly,
 * and only the durations of a shot and of the two reloads and the speed of the fire animation are
 * checked.
 */
#pragma once

#include "engine/core/curve.h"
#include "player/weapons/configs/equipment_item_info.h"

namespace player {

// Each mode is one bit, so modes can be combined: SemiAuto and FullAuto together are 2 + 8 = 10.
// All is -1, which has every bit set.
enum class FireMode { None = 0, Safety = 1, SemiAuto = 2, Burst = 4, FullAuto = 8, All = -1 };
ENGINE_ENUM(FireMode, None, Safety, SemiAuto, Burst, FullAuto, All)
ENGINE_FLAGS(FireMode)

enum class ReloadType { Once, Progressive };
ENGINE_ENUM(ReloadType, Once, Progressive)

/// The timings and sounds of a gun, in seconds before its speed multipliers.
class ProjectileWeaponInfo : public EquipmentItemInfo {
public:
    /// The game's guns take their magazine and fire mode from the WeaponConfig; those here serve the framework's.
    struct ShootingInfo {
        bool EnableAmmo = true;
        int MagazineSize = 30;
        FireMode Modes = FireMode::SemiAuto;
        // A flat curve at 1 leaves the rate the same over time until another curve is authored.
        Curve FireRateOverTime = Curve::Constant(1);
        /// From one shot to the next.
        float FireDuration = 0.22f;
        int BurstLength = 3;
        float BurstDuration = 0.3f;
        float BurstPause = 0.35f;
        // Not derived from FireDuration or checked against it: 450 rounds a minute are 60 / 450 =
        // 0.13 seconds a shot, while FireDuration starts at 0.22.
        int RoundsPerMinute = 450;
        bool HasDryFireAnim = false;
        bool HasAlternativeFireAnim = false;
        float FireAnimationSpeed = 1;
        // Its sound group must differ from that of every other gun listed in GunsConfig, whatever
        // the capitals.
        foundation::SoundPlayer ShootAudio;
        foundation::DelayedSound FireModeChangeAudio;
        std::vector<foundation::DelayedSound> HandlingAudio;
        std::vector<foundation::DelayedSound> CasingDropAudio;
        std::vector<DelayedCameraForce> HandlingCamForces;

        ENGINE_RECORD(ShootingInfo,
                      (EnableAmmo, MagazineSize, Modes, FireRateOverTime, FireDuration, BurstLength, BurstDuration,
                       BurstPause, RoundsPerMinute, HasDryFireAnim, HasAlternativeFireAnim, FireAnimationSpeed,
                       ShootAudio, FireModeChangeAudio, HandlingAudio, CasingDropAudio, HandlingCamForces))
    };

    struct ReloadingInfo {
        // The type is written with its namespace because the field takes the same name inside this
        // struct.
        player::ReloadType ReloadType = player::ReloadType::Once;
        // The start and the end may be 0; with the defaults a reload is then 0 + 2.5 + 0 = 2.5
        // seconds.
        float ReloadStartDuration = 0;
        /// Of the whole reload, or of one round of a progressive one.
        float ReloadDuration = 2.5f;
        float ReloadEndDuration = 0;
        // When set, WeaponConfig::GetReloadingDuration returns EmptyReloadDuration instead of the
        // sum of the three parts.
        bool HasEmptyReload = false;
        // Must be above 0 even for a gun without an empty reload, since Validate does not look at
        // HasEmptyReload.
        float EmptyReloadDuration = 3;
        // Matters to IsProgressive only if HasEmptyReload is set and ReloadType is Progressive.
        // With all three, an empty gun loads round by round like any other.
        bool ProgressiveEmptyReload = false;
        std::vector<foundation::DelayedSound> ReloadSounds;
        std::vector<foundation::DelayedSound> ReloadStartSounds;
        std::vector<foundation::DelayedSound> ReloadEndSounds;
        std::vector<foundation::DelayedSound> EmptyReloadSounds;
        std::vector<DelayedCameraForce> ReloadLoopCamForces;
        std::vector<DelayedCameraForce> ReloadStartCamForces;
        std::vector<DelayedCameraForce> ReloadEndCamForces;
        std::vector<DelayedCameraForce> EmptyReloadLoopCamForces;

        /// Whether a reload that starts now goes round by round.
        bool IsProgressive(bool isEmpty) const;

        ENGINE_RECORD(ReloadingInfo, (ReloadType, ReloadStartDuration, ReloadDuration, ReloadEndDuration,
                                      HasEmptyReload, EmptyReloadDuration, ProgressiveEmptyReload, ReloadSounds,
                                      ReloadStartSounds, ReloadEndSounds, EmptyReloadSounds, ReloadLoopCamForces,
                                      ReloadStartCamForces, ReloadEndCamForces, EmptyReloadLoopCamForces))
    };

    void Validate() const override;

    ShootingInfo Shooting;
    ReloadingInfo Reloading;

    ENGINE_ASSET(ProjectileWeaponInfo, (EquipmentItemInfo), (Shooting, Reloading))
};

} // namespace player
