/*
 * Lays children out in two passes: the first adds up the fixed lengths and counts the children
 * that stretch, the second shares out the rest and places each child.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(LinearLayout)

void LinearLayout::Place(std::span<RectTransform* const> children) {
    const EAxis crossAxis = _axis == EAxis::Horizontal ? EAxis::Vertical : EAxis::Horizontal;
    const int along = IndexOf(_axis);
    const int across = IndexOf(crossAxis);

    // The empty check matters because size() - 1 is unsigned and would wrap to a huge number.
    float fixedLength = children.empty() ? 0 : _spacing * static_cast<float>(children.size() - 1);
    float sharers = 0;
    for (const RectTransform* child : children) {
        if (child->Stretches(_axis)) {
            ++sharers;
        } else {
            fixedLength += child->Size()[along];
        }
    }
    // Must come before Room is read, since it can change the group's length.
    FitTo(_axis, fixedLength);

    const Rect room = Room();
    // With a spacing of 10, children of 50 and 80 and one that stretches, fixedLength is 150, so a
    // room of 300 leaves a share of 150. An overfull room leaves 0.
    const float share = sharers > 0 ? Math::Max(room.Size()[along] - fixedLength, 0) / sharers : 0;
    // Both components get the same length, but only the one along the axis is used.
    const Rect line = Aligned(Vector2(fixedLength + share * sharers), room);
    float offset = 0;
    for (RectTransform* child : children) {
        Vector2 size = child->Size();
        if (child->Stretches(_axis)) size[along] = share;
        if (child->Stretches(crossAxis)) size[across] = room.Size()[across];
        Rect area = Aligned(size, room);
        if (_axis == EAxis::Horizontal) {
            area.x = line.x + offset;
        } else {
            area.y = line.Max().y - offset - size.y;
        }
        child->Cover(area);
        offset += size[along] + _spacing;
    }
}

} // namespace engine
