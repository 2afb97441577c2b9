#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Turns an anti-aliased shape into each pixel's distance to its outline: 128 on it, 255 at `spread` pixels inside and
/// 0 as far outside. The shape must not touch the border.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, float spread);

} // namespace engine
