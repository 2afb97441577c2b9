#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"

namespace engine {

class Atlas;
class DrawList2D;
class Texture;
struct Vertex2D;

Rect PartOf(const Rect& rect, const Rect& fractions);

/// Part of a texture. `uv` runs from the picture's bottom left to its top right, so its height is negative.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv{0, 1, 1, -1};

    TextureRegion Part(const Rect& fractions) const { return {texture, PartOf(uv, fractions)}; }
};

/// The value of a distance field on the outline of its shape.
inline constexpr float FIELD_EDGE = 0.5f;

/// Draws in a rectangle's own units, with the tint and clipping that its ancestors impose.
struct Painter {
    DrawList2D& list;
    Atlas& atlas;
    Matrix4 localToScreen{1};
    Color tint;
    std::optional<Rect> clip{};

    /// An `edge` above 0 reads the region as a distance field cut at that value.
    void Quad(const Rect& rect, const TextureRegion& region, Color color, float edge = 0) const;
    /// A band along the x axis from the origin, whose height changes evenly.
    void Taper(float length, float startHeight, float endHeight, const TextureRegion& region, Color color,
               float edge = 0) const;

private:
    Vertex2D Corner(Vector2 position, Vector2 uv, Color color, float edge) const;
};

} // namespace engine
