#pragma once

#include "foundation/device/device_power.h"
#include "prelude.h"

namespace ui {

class BaseShadowView;

/// How one kind of blob shadow answers its owner's height. The scales are factors of the target's own.
class ShadowConfig final : public Asset {
public:
    void Validate() const override;

    /// Reached `MaxFromFloorDistance` above where the target started.
    Vector3 MinScale{0};
    /// Reached on the floor.
    Vector3 MaxScale{1};
    float MaxFromFloorDistance = 0;
    bool AnimatedHide = false;
    float HideDelay = 0;
    float HideDuration = 0;

    ENGINE_ASSET(ShadowConfig, (), (MinScale, MaxScale, MaxFromFloorDistance, AnimatedHide, HideDelay, HideDuration))
};

/// What all blob shadows share.
class ShadowsConfigs final : public Asset {
public:
    void Validate() const override;

    foundation::EDevicePower MinDevicePower = foundation::EDevicePower::MEDIUM;
    float FloorHeight = 0;
    float FromFloorUpShift = 0.005f;
    Ref<ShadowConfig> DefaultShadowConfig;
    Template<BaseShadowView> ShadowViewTemplate;

    ENGINE_ASSET(ShadowsConfigs, (),
                 (MinDevicePower, FloorHeight, FromFloorUpShift, DefaultShadowConfig, ShadowViewTemplate))
};

} // namespace ui
