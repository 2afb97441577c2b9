#pragma once

#include "engine/core/math.h"

#include <array>

namespace engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May say yes for a box just outside a corner; never says no for one that is visible.
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes;
};

} // namespace engine
