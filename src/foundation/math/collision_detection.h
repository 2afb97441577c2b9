#pragma once

#include <array>

#include "prelude.h"

/// Hit tests in the plane. Edges count as inside, and angles are anticlockwise degrees unless named otherwise.

namespace foundation::CollisionDetection {

/// Top left, top right, bottom right and bottom left, before the rectangle is turned.
using Corners = std::array<Vector2, 4>;

Vector2 RotatePoint(Vector2 center, float x, float y, float radians);
Corners CalculateBounds(Vector2 center, float width, float height, float rotation);

bool IsPointInRectangle(Vector2 point, const Corners& bounds);
bool IsLineIntersectCircle(Vector2 center, float radius, Vector2 p1, Vector2 p2);

bool TestPointRectangle(Vector2 point, Vector2 rectCenter, float rectWidth, float rectHeight, float rectAngle);
/// Against the ellipse inscribed in the rectangle.
bool TestPointEllipse(Vector2 point, Vector2 rectCenter, float rectWidth, float rectHeight, float rectAngle);
bool TestLineCircle(Vector2 linePoint1, Vector2 linePoint2, Vector2 circleCenter, float circleRadius);
bool TestCircleRectangle(Vector2 circleCenter, float circleRadius, Vector2 rectCenter, float rectWidth,
                         float rectHeight, float rectAngle);

} // namespace foundation::CollisionDetection
