/*
 * Paints the element's rect except where its active children are. Each Draw measures the holes
 * anew, then DrawAround cuts the area around the first hole and calls itself on the pieces with
 * the remaining holes, until a piece has none left and becomes a quad.
 */
#include "engine/ui/graphics/hole_overlay.h"

#include "engine/engine.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {

ENGINE_REGISTER(HoleOverlay)

void HoleOverlay::Draw(const Painter& painter) {
    FindHoles();
    DrawAround(painter, GetRectTransform().PlacedRect(), _holeRects);
}

void HoleOverlay::FindHoles() {
    _holeRects.clear();
    const auto toLocal = [this](Vector2 point) {
        return GetRectTransform().ScreenPointToLocal(point).value_or(Vector2(0));
    };
    for (Transform* child : GetTransform().Children()) {
        const RectTransform* hole = child->GetObject().GetComponent<RectTransform>();
        if (!hole || !child->GetObject().IsActiveInHierarchy()) continue;
        const Rect bounds = hole->WorldBounds();
        // The negative inset enlarges: with a `_padding` of 5, a child of 100 by 40 makes a hole
        // of 110 by 50.
        _holeRects.push_back(Inset(Rect::FromMinMax(toLocal(bounds.Min()), toLocal(bounds.Max())), Vector4(-_padding)));
    }
}

void HoleOverlay::DrawAround(const Painter& painter, const Rect& area, std::span<const Rect> holes) const {
    // A hole that reaches the area's edge leaves a piece without width or height, which ends here.
    if (area.width <= 0 || area.height <= 0) return;
    if (holes.empty()) return painter.Quad(area, painter.atlas.Blank(), DrawnColor());
    if (!area.Overlaps(holes.front())) return DrawAround(painter, area, holes.subspan(1));

    const Rect hole = area.Intersection(holes.front());
    // The strips below and above take the full width, those beside the hole only its height, so no
    // two overlap and a translucent colour is not laid on twice.
    const Rect below = Rect::FromMinMax(area.Min(), {area.Max().x, hole.y});
    const Rect above = Rect::FromMinMax({area.x, hole.Max().y}, area.Max());
    const Rect left = Rect::FromMinMax({area.x, hole.y}, {hole.x, hole.Max().y});
    const Rect right = Rect::FromMinMax({hole.Max().x, hole.y}, {area.Max().x, hole.Max().y});
    for (const Rect& part : {below, above, left, right}) DrawAround(painter, part, holes.subspan(1));
}

} // namespace engine
