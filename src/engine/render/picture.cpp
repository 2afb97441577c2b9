/*
 * Turns encoded image bytes into four-channel pixels and writes pixels out as a PNG, with stb
 * doing the coding. Decoding measures first, so a side outside 1 to 4096 is refused before any
 * pixels are allocated. The check for a whole PNG stands apart: it walks the chunks by their
 * lengths and needs no other call before it.
 */
#include "engine/render/picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr int CHANNELS = 4;
constexpr int LARGEST_SIDE = 4096;
constexpr std::uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// A chunk's length and type before its data, and its check after it.
constexpr size_t CHUNK_HEAD = 8;
constexpr size_t CHUNK_TAIL = 4;

// Needs four bytes. They are widened to unsigned before the shift, so a high first byte cannot
// reach a sign bit; 00 00 01 02 gives 258.
uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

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
    // Asking for CHANNELS makes stb give four bytes a pixel whatever the file holds, which is what
    // the copy into Color32 relies on.
    stbi_uc* decoded = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &picture.width,
                                             &picture.height, &channels, CHANNELS);
    if (!decoded) return {};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    std::memcpy(picture.pixels.data(), decoded, picture.pixels.size() * CHANNELS);
    stbi_image_free(decoded);
    return picture;
}

bool Picture::IsWhole(std::span<const std::uint8_t> encoded) {
    if (encoded.size() < sizeof PNG_SIGNATURE ||
        !std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), encoded.begin()))
        return true;
    // `at` never passes the end, because a chunk must fit before it is stepped over, so the
    // unsigned subtraction cannot wrap.
    for (size_t at = sizeof PNG_SIGNATURE; encoded.size() - at >= CHUNK_HEAD + CHUNK_TAIL;) {
        const size_t length = BigEndian(encoded.subspan(at));
        // With 33 bytes and `at` at 8, a chunk of 13 just fits: 33 - 8 - 8 - 4 = 13.
        if (length > encoded.size() - at - CHUNK_HEAD - CHUNK_TAIL) return false;
        if (std::ranges::equal(encoded.subspan(at + 4, 4), std::string_view("IEND"))) return true;
        at += CHUNK_HEAD + length + CHUNK_TAIL;
    }
    return false;
}

void Picture::SavePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width, height, CHANNELS, pixels.data(), width * CHANNELS)) {
        throw std::runtime_error(path + ": the picture cannot be written");
    }
}

} // namespace engine
