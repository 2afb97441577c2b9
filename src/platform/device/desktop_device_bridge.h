#pragma once

#include "platform/device/device_bridge.h"

namespace platform {

/// Answers from the Linux machine that the game runs on.
class DesktopDeviceBridge final : public Object, public IDeviceBridge {
public:
    bool IsTool() const override;
    int SystemMemory() const override;
    int ShaderLevel() const override;
    bool SupportsTextureFormat(std::string_view format) const override;
    bool IsPowerSaveMode() const override;
    int SdkLevel() const override { return 0; }
    std::string Language() const override;
    std::string Country() const override;
};

} // namespace platform
