#pragma once

#include "foundation/device/device_power.h"

namespace foundation {

/// The frame rate and quality level of one class of device.
struct QualityData {
    EDevicePower DevicePower = EDevicePower::NONE;
    int TargetFrameRate = 0;
    int QualityLevel = 0;

    void Validate() const;

    ENGINE_RECORD(QualityData, (DevicePower, TargetFrameRate, QualityLevel))
};

/// What the project controller applies to the engine at launch.
class ProjectConfig final : public Asset {
public:
    bool IsDevMode() const { return _isDevMode; }
    bool IsMultitouchEnable() const { return _isMultitouchEnable; }
    bool SimulateMouseWithTouches() const { return _simulateMouseWithTouches; }
    /// The first row of exactly that class.
    std::optional<QualityData> TryGetQualityData(EDevicePower devicePower) const;
    /// Players' logs hold exceptions only, whatever is authored; --verbose overrules that.
    ELogLevel LogType() const { return ELogLevel::Exception; }

private:
    bool _isDevMode = false;
    bool _isMultitouchEnable = true;
    bool _simulateMouseWithTouches = true;
    std::vector<QualityData> _qualityData;
    ELogLevel _logType = ELogLevel::Info;
    ELogLevel _editorLogType = ELogLevel::Info;

    ENGINE_ASSET(ProjectConfig, (Asset),
                 (_isDevMode, _isMultitouchEnable, _simulateMouseWithTouches, _qualityData, _logType, _editorLogType))
};

} // namespace foundation
