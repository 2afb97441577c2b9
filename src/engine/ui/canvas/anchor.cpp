/*
 * Turns named anchors and alignments into fractions of a parent rectangle, and trims margins off a
 * rectangle. Point anchors are cast to the alignment of the same number, so both enums must begin
 * with the same nine names in the same order.
 */
#include "engine/ui/canvas/anchor.h"

namespace engine {

Rect AnchorsOf(EAnchor anchor) {
    switch (anchor) {
        case EAnchor::Stretch: return {0, 0, 1, 1};
        case EAnchor::StretchX: return {0, 0.5f, 1, 0};
        case EAnchor::TopStretch: return {0, 1, 1, 0};
        case EAnchor::BottomStretch: return {0, 0, 1, 0};
        case EAnchor::LeftStretch: return {0, 0, 0, 1};
        case EAnchor::RightStretch: return {1, 0, 0, 1};
        default: break;
    }
    // The nine points are declared in the order of the alignments.
    const Vector2 point = FractionsOf(static_cast<EAlignment>(anchor));
    return Rect::FromMinMax(point, point);
}

Vector2 FractionsOf(EAlignment alignment) {
    const int cell = static_cast<int>(alignment);
    // Rows are numbered from the top but fractions rise from the bottom: Top is cell 1, giving (1,
    // 2) / 2 = (0.5, 1).
    return Vector2(cell % 3, 2 - cell / 3) / 2.0f;
}

Rect Inset(const Rect& rect, Vector4 margins) {
    return Rect::FromMinMax(rect.Min() + Vector2(margins.x, margins.y), rect.Max() - Vector2(margins.z, margins.w));
}

} // namespace engine
