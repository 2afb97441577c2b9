/*
 * Turns rectangles and tapering bands in local units into textured vertices for the draw list.
 * Both shapes build their vertices through Corner, which takes the position to the screen and
 * multiplies in the tint, and both pass on the painter's clip.
 */
#include "engine/ui/drawing/painter.h"

#include "engine/render/draw_list_2d.h"

namespace engine {
namespace {

// Triangles fanned out from vertex 0: the first six indices make a quad, all twelve the
// six-cornered band.
constexpr std::uint32_t FAN_INDICES[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};

Vector2 PointOf(const Rect& rect, Vector2 fraction) { return rect.Min() + rect.Size() * fraction; }

} // namespace

Rect PartOf(const Rect& rect, const Rect& fractions) {
    // Holds for a negative height too: the lower left quarter of the uv 0, 1, 1, -1 runs from 0, 1
    // to 0.5, 0.5.
    return Rect::FromMinMax(PointOf(rect, fractions.Min()), PointOf(rect, fractions.Max()));
}

void Painter::Quad(const Rect& rect, const TextureRegion& region, Color color, float edge) const {
    if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
    const auto corner = [&](float x, float y) {
        return Corner(PointOf(rect, {x, y}), PointOf(region.uv, {x, y}), color, edge);
    };
    const Vertex2D vertices[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    list.Add(vertices, {FAN_INDICES, 6}, {.texture = region.texture, .clip = clip});
}

void Painter::Taper(float length, float startHeight, float endHeight, const TextureRegion& region, Color color,
                    float edge) const {
    const auto corner = [&](float x, float y) {
        const float height = Math::Lerp(startHeight, endHeight, x);
        // Centred on the axis: where the height is 4, y runs from -2 to 2.
        return Corner({x * length, (y - 0.5f) * height}, PointOf(region.uv, {x, y}), color, edge);
    };
    // A vertex on the axis at each end keeps the middle of the texture straight.
    const Vertex2D vertices[] = {corner(0, 0.5f), corner(0, 1), corner(1, 1),
                                 corner(1, 0.5f), corner(1, 0), corner(0, 0)};
    list.Add(vertices, FAN_INDICES, {.texture = region.texture, .clip = clip});
}

Vertex2D Painter::Corner(Vector2 position, Vector2 uv, Color color, float edge) const {
    return {Vector2(Math::MultiplyPoint(localToScreen, Vector3(position, 0))), uv, color * tint, edge};
}

} // namespace engine
