/*
 * Holds authored settings as plain data in nested records, with no logic or checks of its own.
 * Each record names its fields a second time in its macro, so a field that is renamed has to
 * change in both places.
 */
#pragma once

#include <vector>

#include "foundation/sounds/delayed_sound.h"
#include "player/motion/delayed_camera_force.h"

namespace player {

/// What every item held in the hands has: how it is drawn, put away and aimed.
class EquipmentItemInfo : public Asset {
public:
    struct GeneralInfo {
        bool UseWhileAirborne = false;
        bool UseWhileRunning = false;
        bool CanStopReloading = false;
        float StaminaTakePerUse = 0;
        // Starts at 1, unlike the two Mod fields of AimingInfo, which start at 0 and so have to be
        // authored wherever 0 is not meant.
        float MovementSpeedMod = 1;

        ENGINE_RECORD(GeneralInfo,
                      (UseWhileAirborne, UseWhileRunning, CanStopReloading, StaminaTakePerUse, MovementSpeedMod))
    };

    // Serves both Equipping and Unequipping, so a changed default alters the two alike.
    struct ToggleWeaponStateModule {
        float Duration = 0.6f;
        float AnimationSpeed = 1;
        std::vector<foundation::DelayedSound> Audio;
        std::vector<DelayedCameraForce> CameraForces;

        ENGINE_RECORD(ToggleWeaponStateModule, (Duration, AnimationSpeed, Audio, CameraForces))
    };

    struct AimingInfo {
        bool Enabled = false;
        float AimThreshold = 0;
        float AimCamHeadbobMod = 0;
        float AimMovementSpeedMod = 0;
        bool AimWhileAirborne = false;
        bool UseAimBlur = false;
        foundation::SoundPlayer AimSounds;

        ENGINE_RECORD(AimingInfo, (Enabled, AimThreshold, AimCamHeadbobMod, AimMovementSpeedMod, AimWhileAirborne,
                                   UseAimBlur, AimSounds))
    };

    GeneralInfo General;
    ToggleWeaponStateModule Equipping;
    ToggleWeaponStateModule Unequipping;
    AimingInfo Aiming;

    ENGINE_ASSET(EquipmentItemInfo, (), (General, Equipping, Unequipping, Aiming))
};

} // namespace player
