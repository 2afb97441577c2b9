#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

/// A colour packed for a vertex or a pixel: sRGB, straight alpha.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(Color color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Pack(float value) {
        return value > 0 ? static_cast<std::uint8_t>(Math::Min(value, 1) * 255 + 0.5f) : 0;
    }
};

} // namespace engine
