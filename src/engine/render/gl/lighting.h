#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Light;

/// The lights of one frame, and the choice of those that reach each draw.
class Lighting {
public:
    static constexpr int MAX_LAMPS_PER_DRAW = 4;

    /// The lamps that reach one draw, packed as the shaders read them.
    struct Selection {
        Vector3 sunColor{0};
        int lampCount = 0;
        Vector4 lamps[MAX_LAMPS_PER_DRAW * 2];
    };

    void Gather(std::span<Light* const> lights, Vector3 eye);
    Selection Select(const Bounds& bounds, int layer) const;
    Vector3 ToSun() const { return _toSun; }

private:
    struct Lamp {
        Vector3 position;
        float range;
        Vector3 color;
        std::uint32_t layers;
    };

    void AddLamp(const Light& light);

    Vector3 _toSun = Math::Up;
    Vector3 _sunColor{0};
    std::uint32_t _sunLayers = 0;
    /// Nearest to the eye first.
    std::vector<Lamp> _lamps;
};

} // namespace engine
