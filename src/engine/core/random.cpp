/*
 * One shared 64-bit state feeds every draw here: Bits advances and scrambles it, Value and the
 * integer Range scale the result, and the shapes build on those. Each draw moves the state, so
 * adding or reordering calls changes all later results.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace engine::Random {
namespace {

struct Generator {
    std::uint64_t state = 0;
};

float Signed() { return Range(-1.0f, 1.0f); }

Vector2 OnUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::Pi);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

void Seed(std::uint64_t seed) { Global<Generator>().state = seed; }

// SplitMix64. The standard library's distributions differ between implementations, so none is used.
std::uint32_t Bits() {
    std::uint64_t mixed = Global<Generator>().state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>(mixed >> 32);
}

float Value() {
    // 24 bits fit a float exactly, so both 0 and 1 can come out.
    constexpr float LARGEST_24_BITS = 0xFFFFFF;
    return static_cast<float>(Bits() >> 8) / LARGEST_24_BITS;
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

int Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Keeps the offset below the span: for Range(0, 6), bits of 0x80000000 give 3.
    const auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(std::abs(span)) * Bits()) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vector2 InsideUnitCircle() {
    // Area grows with the squared radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector3 InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector3 OnUnitSphere() {
    const float z = Signed();
    return {OnUnitCircle() * std::sqrt(1 - z * z), z};
}

} // namespace engine::Random
