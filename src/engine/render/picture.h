#pragma once

#include "engine/render/color32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    /// Reads only the header; none when the bytes are not an image of a size that can be drawn.
    static std::optional<Vector2Int> Measure(std::span<const std::uint8_t> encoded);
    static std::optional<Picture> Decode(std::span<const std::uint8_t> encoded);
    /// Whether a PNG's chunks all end within the bytes and reach the last one, without decoding it, so that a file cut
    /// short is found when it is loaded. Other kinds of image pass.
    static bool IsWhole(std::span<const std::uint8_t> encoded);

    Color32 At(int x, int y) const { return pixels[y * width + x]; }
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

} // namespace engine
