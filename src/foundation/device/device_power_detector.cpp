/*
 * Sorts the device into a power class. Building the first detector runs the detection: a tool gets
 * the configured editor class, any other device is tested for HIGH and then MEDIUM, and LOW is
 * what remains. The result goes into one global record, which the static getters read without
 * needing a detector.
 */
#include "foundation/device/device_power_detector.h"

#include "foundation/device/device_power_detector_config.h"
#include "platform/device/desktop_device_bridge.h"

namespace foundation {

ENGINE_REGISTER(DevicePowerDetectorComponentInstaller)

namespace {

struct Detection {
    EDevicePower devicePower = EDevicePower::NONE;
    bool isDetected = false;
    Event<EDevicePower> detected;
};

constexpr int UNKNOWN_SDK_LEVEL = -1;

} // namespace

EDevicePower DevicePowerDetector::DevicePower() { return Global<Detection>().devicePower; }
bool DevicePowerDetector::IsDetected() { return Global<Detection>().isDetected; }
Event<EDevicePower>& DevicePowerDetector::Detected() { return Global<Detection>().detected; }

DevicePowerDetector::DevicePowerDetector(const DevicePowerDetectorConfig& config, platform::IDeviceBridge& device)
    : _config(config), _device(device) {
    // A later detector keeps the class already found, even if its own config or the battery mode
    // differs.
    if (!IsDetected()) DetectDevicePower();
}

void DevicePowerDetector::DetectDevicePower() {
    Detection& detection = Global<Detection>();
    detection.devicePower = FindDevicePower();
    Log::Info("DevicePowerDetector->DetectDevicePower->s_devicePower=[{}]", EnumName(detection.devicePower));
    // Class and flag are both set before the event is raised, so a handler that reads the static
    // getters sees the finished result.
    detection.isDetected = true;
    detection.detected(detection.devicePower);
}

EDevicePower DevicePowerDetector::FindDevicePower() const {
    if (_device.IsTool()) return _config.EditorDevicePower();
    // Strongest first, because the first class that qualifies is taken.
    for (const EDevicePower devicePower : {EDevicePower::HIGH, EDevicePower::MEDIUM}) {
        if (Qualifies(devicePower)) return devicePower;
    }
    return EDevicePower::LOW;
}

bool DevicePowerDetector::Qualifies(EDevicePower devicePower) const {
    // A class without a row cannot qualify. The chain stops at the first failure, so at most one
    // of the three helper checks logs that it refused the device.
    const Indicators* row = _config.TryGetIndicators(devicePower);
    return row && _device.SystemMemory() >= row->SystemMemory && _device.ShaderLevel() >= row->ShaderLevel &&
           IsAvailableByLowPowerMode(*row) && IsSupportedTextureFormats(*row) && IsOSVersionHigher(*row);
}

bool DevicePowerDetector::IsAvailableByLowPowerMode(const Indicators& indicators) const {
    if (indicators.AvailableInLowBatteryMode || !IsLowPowerModeEnabled()) return true;
    Log::Info("DevicePowerDetector->IsAvailableByLowPowerMode->lowPowerModeEnabled=[True]");
    return false;
}

bool DevicePowerDetector::IsSupportedTextureFormats(const Indicators& indicators) const {
    // Every listed format is required; an empty list passes.
    for (const std::string& format : indicators.SupportedTextureFormats) {
        if (_device.SupportsTextureFormat(format)) continue;
        Log::Info("DevicePowerDetector->IsSupportedTextureFormats->Not Supported textureFormat=[{}]", format);
        return false;
    }
    return true;
}

bool DevicePowerDetector::IsOSVersionHigher(const Indicators& indicators) const {
    const int level = GetSDKLevel();
    // A level of 0 or below counts as unknown and passes, which includes the -1 of a failed query.
    // With a minimum of 26, level 24 fails and 26 passes.
    if (level <= 0 || level >= indicators.AndroidSdkLevel) return true;
    Log::Info("DevicePowerDetector->IsOSVersionHigher->iosVersion=[{}] < iosVersion=[{}]", level,
              indicators.AndroidSdkLevel);
    return false;
}

bool DevicePowerDetector::IsLowPowerModeEnabled() const {
    try {
        return _device.IsPowerSaveMode();
    } catch (const std::exception& exception) {
        Log::Error("DeviceAbilitiesDetector->IsLowPowerModeEnabled");
        Log::Exception(exception);
        // A failed query counts as power saving being off, so it does not lower the class.
        return false;
    }
}

int DevicePowerDetector::GetSDKLevel() const {
    try {
        return _device.SdkLevel();
    } catch (const std::exception& exception) {
        Log::Error("DevicePowerDetector->GetSDKLevel");
        Log::Exception(exception);
        return UNKNOWN_SDK_LEVEL;
    }
}

void DevicePowerDetectorComponentInstaller::InstallBindings(Container& container) {
    container.Bind<platform::DesktopDeviceBridge>().As<platform::IDeviceBridge>();
    // Eager, since detection happens in the constructor and must not wait for a first request.
    container.Bind<DevicePowerDetector>().AsInterfacesAndSelf().With(_config).Eager();
}

} // namespace foundation
