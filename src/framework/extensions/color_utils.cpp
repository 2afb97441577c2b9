/*
 * Converts between float colour channels and two hex digits for each of red, green and blue.
 */
#include "framework/extensions/color_utils.h"

namespace framework::ColorUtils {

std::string ColorToHex(Color color) {
    // Clamping keeps each channel at two digits: 1.5 gives FF and 0.2 gives 33.
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color HexToColor(std::string_view hex) {
    const auto channel = [hex](size_t start) {
        // stoi throws on text that does not start with a number, such as "#F".
        return std::stoi(std::string(hex.substr(start, 2)), nullptr, 16) / 255.0f;
    };
    return {channel(0), channel(2), channel(4)};
}

} // namespace framework::ColorUtils
