#pragma once

#include "foundation/device/device_power.h"

namespace platform {
class IDeviceBridge;
}

namespace foundation {

class DevicePowerDetectorConfig;
struct Indicators;

/// Decides how powerful the device is, for the whole process.
class DevicePowerDetector final : public Object, public IInitializable {
public:
    /// NONE until a detector has been made.
    static EDevicePower DevicePower();
    static bool IsDetected();
    static Event<EDevicePower>& Detected();
    /// Whether a feature with that minimum class is on.
    static bool Reaches(EDevicePower minimum) { return minimum != EDevicePower::NONE && DevicePower() >= minimum; }

    DevicePowerDetector(const DevicePowerDetectorConfig& config, platform::IDeviceBridge& device);

    void Initialize() override { DetectDevicePower(); }

private:
    void DetectDevicePower();
    EDevicePower FindDevicePower() const;
    bool Qualifies(EDevicePower devicePower) const;
    bool IsAvailableByLowPowerMode(const Indicators& indicators) const;
    bool IsSupportedTextureFormats(const Indicators& indicators) const;
    bool IsOSVersionHigher(const Indicators& indicators) const;
    bool IsLowPowerModeEnabled() const;
    int GetSDKLevel() const;

    const DevicePowerDetectorConfig& _config;
    platform::IDeviceBridge& _device;
};

/// Binds the DevicePowerDetector, over the machine that the game runs on.
class DevicePowerDetectorComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<DevicePowerDetectorConfig> _config;

    ENGINE_COMPONENT(DevicePowerDetectorComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace foundation
