/*
 * Finds the minimum requirements of one device class among the configured rows, searching from the
 * front.
 */
#include "foundation/device/device_power_detector_config.h"

namespace foundation {

ENGINE_REGISTER(DevicePowerDetectorConfig)

const Indicators* DevicePowerDetectorConfig::TryGetIndicators(EDevicePower devicePower) const {
    const auto found = std::ranges::find(_indicators, devicePower, &Indicators::DevicePower);
    return found == _indicators.end() ? nullptr : &*found;
}

} // namespace foundation
