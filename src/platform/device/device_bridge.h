#pragma once

#include <string>
#include <string_view>

#include "prelude.h"

namespace platform {

/// What the game asks the operating system about the device. A question that cannot be put throws.
class IDeviceBridge {
public:
    /// The game runs inside a test or the playtester, and not for a player.
    virtual bool IsTool() const = 0;
    /// In megabytes.
    virtual int SystemMemory() const = 0;
    /// Ten times the shader model: 35 for OpenGL ES 3.0, 45 for 3.1 and 50 for 3.2.
    virtual int ShaderLevel() const = 0;
    virtual bool SupportsTextureFormat(std::string_view format) const = 0;
    virtual bool IsPowerSaveMode() const = 0;
    /// The Android SDK level; 0 on any other system.
    virtual int SdkLevel() const = 0;
    /// The user's language and country, as "en" and "GB". The country may be empty.
    virtual std::string Language() const = 0;
    virtual std::string Country() const = 0;

protected:
    ~IDeviceBridge() = default;
};

} // namespace platform
