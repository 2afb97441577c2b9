/*
 * Tests boxes against six planes taken from a view-projection matrix.
 */
#include "engine/render/frustum.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    // Each plane is one clip-space bound, such as x >= -w from rows[3] + rows[0].
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] - rows[2],
               rows[3] + rows[2], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Frustum::Sees(const Bounds& bounds) const {
    for (const Vector4& plane : _planes) {
        const Vector3 normal(plane);
        // The corner farthest along the normal decides; only the sign matters, so planes stay
        // unnormalized.
        if (Math::Dot(normal, bounds.center) + plane.w + Math::Dot(glm::abs(normal), bounds.extents) < 0) return false;
    }
    return true;
}

} // namespace engine
