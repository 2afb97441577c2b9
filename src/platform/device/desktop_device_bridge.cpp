/*
 * Answers device questions from the process environment, system calls, a kernel file and the
 * graphics layer. Nothing is cached, so language, country and power mode are read anew on each
 * call.
 */
#include "platform/device/desktop_device_bridge.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/format.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_limits.h"

namespace platform {

namespace {

constexpr int64_t MEGABYTE = 1 << 20;

/// "en_GB.UTF-8" gives "en" and "GB".
std::vector<std::string> LocaleParts() {
    // Ordered as POSIX ranks them: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
    // variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
        // "C" and "POSIX" name no language; the search stops there and falls back to "en", without
        // a country.
        if (name == "C" || name == "POSIX") break;
        return Split(name, '_');
    }
    return {"en"};
}

} // namespace

bool DesktopDeviceBridge::IsTool() const { return !Graphics::HasWindow(); }
// Divided before narrowing to int: 4194304 pages of 4096 bytes give 16384.
int DesktopDeviceBridge::SystemMemory() const { return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / MEGABYTE; }
int DesktopDeviceBridge::ShaderLevel() const { return GraphicsLimits::ShaderLevel(); }

bool DesktopDeviceBridge::SupportsTextureFormat(std::string_view format) const {
    return GraphicsLimits::SupportsTextureFormat(format);
}

bool DesktopDeviceBridge::IsPowerSaveMode() const {
    std::string profile;
    // Where the file is missing, the text stays empty and the answer is false.
    std::ifstream("/sys/firmware/acpi/platform_profile") >> profile;
    return profile == "low-power";
}

std::string DesktopDeviceBridge::Language() const { return LocaleParts().front(); }

std::string DesktopDeviceBridge::Country() const {
    const std::vector<std::string> parts = LocaleParts();
    return parts.size() > 1 ? parts[1] : "";
}

} // namespace platform
