/*
 * Holds the authored recoil of a gun in two modules, one for the gun in the hands and one for the
 * camera. Each has its own spring and shot force, so the two kicks can be tuned apart. The types
 * only carry data, and the one rule enforced on them is that the spring of the gun in the hands
 * must settle.
 */
#pragma once

#include <vector>

#include "player/motion/spring_settings.h"
#include "player/springs/camera_shake.h"
#include "player/springs/recoil_force.h"

namespace player {

/// How a gun kicks in the hands and throws the view.
class ProjectileWeaponRecoilInfo final : public Asset {
public:
    // Keeps a force of its own for aimed shots, where the camera module has one ShootForce and an
    // AimMultiplier.
    struct WeaponRecoilModule {
        /// Over the share of the magazine fired in one go.
        Curve RecoilOverTime = Curve::Constant(1);
        SpringSettings SpringData;
        RecoilForce ShootForce;
        RecoilForce AimShootForce;
        RecoilForce DryFireForce;
        RecoilForce ChangeFireModeForce;

        ENGINE_RECORD(WeaponRecoilModule,
                      (RecoilOverTime, SpringData, ShootForce, AimShootForce, DryFireForce, ChangeFireModeForce))
    };

    struct CameraRecoilModule {
        float AimMultiplier = 0.75f;
        float RecoilPatternMultiplier = 1;
        /// Pitch and yaw, in degrees a second.
        std::vector<Vector2> RecoilPattern;
        bool HasRecoilControl = true;
        // Starts flat at 1, so the control does not vary until another curve is authored.
        Curve RecoilControlCurve = Curve::Constant(1);
        float RecoilControlDelay = 1;
        Vector2 RecoilControlSpeedRange{2, 7};
        float RecoilControlSpeedMod = 2;
        SpringSettings SpringData;
        RecoilForce ShootForce;
        CameraShakeSettings ShootShake;

        ENGINE_RECORD(CameraRecoilModule, (AimMultiplier, RecoilPatternMultiplier, RecoilPattern, HasRecoilControl,
                                           RecoilControlCurve, RecoilControlDelay, RecoilControlSpeedRange,
                                           RecoilControlSpeedMod, SpringData, ShootForce, ShootShake))
    };

    void Validate() const override;

    WeaponRecoilModule ViewModelRecoil;
    CameraRecoilModule CameraRecoil;

    ENGINE_ASSET(ProjectileWeaponRecoilInfo, (), (ViewModelRecoil, CameraRecoil))
};

} // namespace player
