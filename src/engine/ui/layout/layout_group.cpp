/*
 * Gathers the children that take part in the layout and gives derived classes the geometry to
 * place them.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/engine.h"

namespace engine {

void LayoutGroup::Rebuild() {
    // The list is rebuilt on each call, so children that were added, removed or deactivated need
    // no notice.
    _children.clear();
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect = child->GetObject().GetComponent<RectTransform>();
        if (rect && child->GetObject().IsActiveSelf() && !rect->IgnoresLayout()) _children.push_back(rect);
    }
    Place(_children);
}

Rect LayoutGroup::Room() const { return Inset(GetRectTransform().LocalRect(), _padding); }

Rect LayoutGroup::Aligned(Vector2 size, const Rect& room) const {
    // A fraction of 0 puts the area at the room's minimum corner, 1 at its maximum, and 0.5 in the
    // middle.
    const Vector2 corner = room.Min() + (room.Size() - size) * FractionsOf(_alignment);
    return {corner.x, corner.y, size.x, size.y};
}

void LayoutGroup::FitTo(EAxis axis, float length) {
    // The padding on both sides is added, as Room takes it off again. Index 0 pairs left with
    // right, and 1 bottom with top.
    if (_fitContent) GetRectTransform().FixLength(axis, length + _padding[IndexOf(axis)] + _padding[IndexOf(axis) + 2]);
}

} // namespace engine
