#pragma once

#include "foundation/device/device_power.h"

namespace foundation {

/// The least that a device must have to be of one class.
struct Indicators {
    EDevicePower DevicePower = EDevicePower::NONE;
    /// In megabytes.
    int SystemMemory = 0;
    int ShaderLevel = 0;
    std::vector<std::string> SupportedTextureFormats;
    bool AvailableInLowBatteryMode = false;
    int AndroidSdkLevel = 0;
    std::string iOSVersion;

    ENGINE_RECORD(Indicators, (DevicePower, SystemMemory, ShaderLevel, SupportedTextureFormats,
                               AvailableInLowBatteryMode, AndroidSdkLevel, iOSVersion))
};

/// The tests for HIGH and MEDIUM. A device that passes neither is LOW.
class DevicePowerDetectorConfig final : public Asset {
public:
    /// The first row of that class, or null.
    const Indicators* TryGetIndicators(EDevicePower devicePower) const;
    /// The class of a run in a tool, which must not depend on the machine.
    EDevicePower EditorDevicePower() const { return _editorDevicePower; }

private:
    std::vector<Indicators> _indicators;
    EDevicePower _editorDevicePower = EDevicePower::HIGH;

    ENGINE_ASSET(DevicePowerDetectorConfig, (Asset), (_indicators, _editorDevicePower))
};

} // namespace foundation
