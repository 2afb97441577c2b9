#pragma once

#include "foundation/haptics/vibration_id.h"

namespace foundation {

/// What plays a vibration on the device.
class IVibrationsWrapper {
public:
    virtual bool IsSupported() const = 0;
    virtual bool IsHapticsSupported() const = 0;
    virtual void Haptic(EVibrationId vibrationId) = 0;

protected:
    ~IVibrationsWrapper() = default;
};

} // namespace foundation
