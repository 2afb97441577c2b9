#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace engine {

// clang-format off
/// Where a rectangle is fastened to its parent. The `…Stretch` edges run along the whole of that side.
enum class EAnchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Stretch, StretchX, TopStretch, BottomStretch, LeftStretch, RightStretch,
};
ENGINE_ENUM(EAnchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
            Stretch, StretchX, TopStretch, BottomStretch, LeftStretch, RightStretch)
// clang-format on

enum class EAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(EAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

enum class EAxis { Horizontal, Vertical };
ENGINE_ENUM(EAxis, Horizontal, Vertical)

/// In fractions of the parent, from its bottom left.
Rect AnchorsOf(EAnchor anchor);
Vector2 FractionsOf(EAlignment alignment);

/// The index of the axis in a vector.
constexpr int IndexOf(EAxis axis) { return static_cast<int>(axis); }

/// The rectangle without the left, bottom, right and top margins.
Rect Inset(const Rect& rect, Vector4 margins);

} // namespace engine
