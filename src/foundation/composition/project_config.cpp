/*
 * Finds the quality row for a device class and checks a row's frame rate.
 */
#include "foundation/composition/project_config.h"

namespace foundation {

ENGINE_REGISTER(ProjectConfig)

void QualityData::Validate() const { Require(TargetFrameRate > 0, "the frame rate must be above zero"); }

// Gives a copy of the row; a class without one gives an empty optional, not a neighbouring class.
std::optional<QualityData> ProjectConfig::TryGetQualityData(EDevicePower devicePower) const {
    const auto found = std::ranges::find(_qualityData, devicePower, &QualityData::DevicePower);
    return found == _qualityData.end() ? std::nullopt : std::optional(*found);
}

} // namespace foundation
