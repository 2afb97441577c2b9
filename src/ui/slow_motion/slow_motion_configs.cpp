/*
 * Registers the slow motion's config assets and rejects values that its playback could not work
 * with.
 */
#include "ui/slow_motion/slow_motion_configs.h"

#include "ui/slow_motion/slow_motion_bullet.h"

namespace ui {

ENGINE_REGISTER(SlowMotionConfig)
ENGINE_REGISTER(SlowMotionPlayerConfig)
ENGINE_REGISTER(SlowMotionBulletConfig)
ENGINE_REGISTER(SlowMotionCameraConfig)
ENGINE_REGISTER(SlowMotionInstallerConfigs)

void SlowMotionPlayerConfig::Validate() const {
    // The flight's game time is divided by BulletFlyDuration to get the time scale, so it can't be
    // 0.
    Require(BulletFlyDuration > 0 && EffectDuration > 0, "both durations must be above 0");
}

void SlowMotionBulletConfig::Validate() const { Require(_bulletTemplate, "_bulletTemplate is missing"); }

void SlowMotionCameraConfig::Validate() const {
    for (const OffsetPoint& point : OffsetPoints) {
        // A delay of 0.25 with a duration of 0.75 just fits; 0.5 with 0.75 makes 1.25 and is
        // refused.
        Require(point.StartDelay + point.Duration <= 1,
                "an offset point that outlasts the flight would delay the hit's phase");
    }
}

void SlowMotionInstallerConfigs::Validate() const {
    Require(Config && PlayerConfig && BulletConfig && CameraConfig, "a config is missing");
}

} // namespace ui
