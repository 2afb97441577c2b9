#pragma once

#include "prelude.h"

namespace player {

/// Factors on the camera's field of view while a gun is held.
class GunFOVConfig final : public Asset {
public:
    float NormalFOVFactor() const { return _normalFovFactor; }
    float AimFOVFactor() const { return _aimFovFactor; }
    float FovChangeSpeed() const { return _fovChangeSpeed; }

    void Validate() const override;

private:
    float _normalFovFactor = 1;
    float _aimFovFactor = 0.8f;
    float _fovChangeSpeed = 0;

    ENGINE_ASSET(GunFOVConfig, (), (_normalFovFactor, _aimFovFactor, _fovChangeSpeed))
};

} // namespace player
