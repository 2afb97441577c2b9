#pragma once

#include "engine/core/math.h"

#include <glm/ext/matrix_float3x3.hpp>

namespace engine {

/// Whether the transform turns clockwise triangles into anticlockwise ones.
inline bool IsMirror(const Matrix4& transform) {
    return Math::Dot(Math::Cross(Vector3(transform[0]), Vector3(transform[1])), Vector3(transform[2])) < 0;
}

/// Carries normals through a transform of any scale; they come out with another length.
inline glm::mat3 NormalMatrix(const Matrix4& transform) {
    const Vector3 x(transform[0]), y(transform[1]), z(transform[2]);
    return glm::mat3(Math::Cross(y, z), Math::Cross(z, x), Math::Cross(x, y)) * (IsMirror(transform) ? -1.0f : 1.0f);
}

} // namespace engine
