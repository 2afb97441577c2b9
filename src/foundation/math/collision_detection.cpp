/*
 * Answers hit tests with two basic checks: whether a point lies between the sides of a turned
 * rectangle, and whether a circle reaches a line. Rectangle tests work on the four turned corners,
 * while the ellipse test turns the point back instead.
 */
#include "foundation/math/collision_detection.h"

namespace foundation::CollisionDetection {

Vector2 RotatePoint(Vector2 center, float x, float y, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return center + Vector2(x * cosine - y * sine, x * sine + y * cosine);
}

// A 4 by 2 rectangle at the origin, turned by 90 degrees, has its top left corner (-2, 1) moved to
// (-1, -2).
Corners CalculateBounds(Vector2 center, float width, float height, float rotation) {
    const auto corner = [&](float x, float y) {
        return RotatePoint(center, x * width / 2, y * height / 2, rotation * Math::Deg2Rad);
    };
    return {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};
}

// Corners 1 and 3 are the neighbours of corner 0, so the order of the corners matters. Comparing
// with the squared length spares normalizing: along an edge of length 4, a point 3 units in gives
// 12, within 0 to 16.
bool IsPointInRectangle(Vector2 point, const Corners& bounds) {
    const auto isAlong = [&](Vector2 edge) {
        const float along = Math::Dot(point - bounds[0], edge);
        return along >= 0 && along <= Math::SqrLength(edge);
    };
    return isAlong(bounds[1] - bounds[0]) && isAlong(bounds[3] - bounds[0]);
}

bool IsLineIntersectCircle(Vector2 center, float radius, Vector2 p1, Vector2 p2) {
    const Vector2 line = p2 - p1;
    // Equal ends would divide by zero, so the line then counts as the single point p1.
    const float along = line == Vector2(0) ? 0 : Math::Dot(center - p1, line) / Math::SqrLength(line);
    return Math::Distance(Math::Lerp(p1, p2, along), center) <= radius;
}

bool TestPointRectangle(Vector2 point, Vector2 rectCenter, float rectWidth, float rectHeight, float rectAngle) {
    return IsPointInRectangle(point, CalculateBounds(rectCenter, rectWidth, rectHeight, rectAngle));
}

bool TestPointEllipse(Vector2 point, Vector2 rectCenter, float rectWidth, float rectHeight, float rectAngle) {
    const Vector2 offset = point - rectCenter;
    const Vector2 local = RotatePoint(Vector2(0), offset.x, offset.y, -rectAngle * Math::Deg2Rad);
    // Dividing by the half sizes makes the ellipse a unit circle: for 4 by 2, the offset (1, 0.5)
    // becomes (0.5, 0.5), whose squared length 0.5 is inside.
    return Math::SqrLength(local / Vector2(rectWidth / 2, rectHeight / 2)) <= 1;
}

bool TestLineCircle(Vector2 linePoint1, Vector2 linePoint2, Vector2 circleCenter, float circleRadius) {
    return IsLineIntersectCircle(circleCenter, circleRadius, linePoint1, linePoint2);
}

bool TestCircleRectangle(Vector2 circleCenter, float circleRadius, Vector2 rectCenter, float rectWidth,
                         float rectHeight, float rectAngle) {
    const Corners bounds = CalculateBounds(rectCenter, rectWidth, rectHeight, rectAngle);
    for (size_t corner = 0; corner < bounds.size(); ++corner) {
        const Vector2 next = bounds[(corner + 1) % bounds.size()];
        if (IsLineIntersectCircle(circleCenter, circleRadius, bounds[corner], next)) return true;
    }
    // A circle wholly inside touches no side, and is found by its centre.
    return IsPointInRectangle(circleCenter, bounds);
}

} // namespace foundation::CollisionDetection
