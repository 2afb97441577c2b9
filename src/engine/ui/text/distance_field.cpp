#include "engine/ui/text/distance_field.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float FAR = 1e6f;

/// From a pixel's centre to the nearest point of the outline found so far.
struct Reach {
    float x = FAR;
    float y = FAR;

    float Squared() const { return x * x + y * y; }
};

/// The outline crosses a partly covered pixel square to the slope of the coverage, and runs between a full pixel and an
/// empty one.
Reach SeedAt(const std::uint8_t* pixel, int width) {
    const int left = pixel[-1], right = pixel[1], up = pixel[-width], down = pixel[width];
    if (*pixel == 0 || (*pixel == 255 && left && right && up && down)) return {};
    const int falling = pixel[width + 1] - pixel[-width - 1];
    const int rising = pixel[-width + 1] - pixel[width - 1];
    const Vector2 slope(2 * (right - left) + falling + rising, 2 * (down - up) + falling - rising);
    const Vector2 reach = Math::Normalized(slope) * (0.5f - *pixel / 255.0f);
    return {reach.x, reach.y};
}

/// Hands each pixel's nearest point on to the pixels after it, in reading order or (`step` -1) against it.
void Sweep(std::vector<Reach>& reaches, int width, int step) {
    const int height = static_cast<int>(reaches.size()) / width;
    const auto adopt = [&](int x, int y, int offsetX, int offsetY) {
        if (x + offsetX < 0 || x + offsetX >= width) return;
        const Reach& neighbour = reaches[(y + offsetY) * width + x + offsetX];
        const Reach candidate{neighbour.x + offsetX, neighbour.y + offsetY};
        if (candidate.Squared() < reaches[y * width + x].Squared()) reaches[y * width + x] = candidate;
    };
    for (int y = step > 0 ? 1 : height - 2; y >= 0 && y < height; y += step) {
        for (int x = 0; x < width; ++x) {
            for (int offsetX = -1; offsetX <= 1; ++offsetX) adopt(x, y, offsetX, -step);
            adopt(x, y, -1, 0);
        }
        for (int x = width - 1; x >= 0; --x) adopt(x, y, 1, 0);
    }
}

} // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, float spread) {
    std::vector<Reach> reaches(coverage.size());
    for (size_t i = width + 1; i + width + 1 < coverage.size(); ++i) reaches[i] = SeedAt(&coverage[i], width);
    Sweep(reaches, width, 1);
    Sweep(reaches, width, -1);

    std::vector<std::uint8_t> field(coverage.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const float inwards = std::sqrt(reaches[i].Squared()) * (coverage[i] >= 128 ? 1 : -1);
        field[i] = static_cast<std::uint8_t>(Math::Clamp(128 + inwards / spread * 128, 0, 255));
    }
    return field;
}

} // namespace engine
