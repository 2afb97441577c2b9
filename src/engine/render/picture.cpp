#include "engine/render/picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int CHANNELS = 4;
constexpr int LARGEST_SIDE = 4096;

} // namespace

std::optional<Vector2Int> Picture::Measure(std::span<const std::uint8_t> encoded) {
    Vector2Int size{0};
    int channels = 0;
    if (!stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &size.x, &size.y, &channels))
        return {};
    if (size.x < 1 || size.y < 1 || size.x > LARGEST_SIDE || size.y > LARGEST_SIDE) return {};
    return size;
}

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> encoded) {
    if (!Measure(encoded)) return {};
    Picture picture;
    int channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &picture.width,
                                             &picture.height, &channels, CHANNELS);
    if (!decoded) return {};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    std::memcpy(picture.pixels.data(), decoded, picture.pixels.size() * CHANNELS);
    stbi_image_free(decoded);
    return picture;
}

void Picture::SavePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width, height, CHANNELS, pixels.data(), width * CHANNELS)) {
        throw std::runtime_error(path + ": the picture cannot be written");
    }
}

} // namespace engine
