#pragma once

#include "engine/render/color32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class Texture;

struct Vertex2D {
    /// Window pixels from the lower left corner.
    Vector2 position{0};
    /// (0, 0) is the image's top left corner.
    Vector2 uv{0};
    Color32 color;
    /// Above 0 the texture's alpha is a distance field, and this is the value on the shape's outline.
    float edge = 0;
};

/// How a run of flat triangles is drawn. What it points to must live until the frame has been drawn.
struct Style2D {
    /// None draws the vertex colour alone.
    const Texture* texture = nullptr;
    /// None uses shaders/ui.glsl.
    const Material* material = nullptr;
    std::optional<Rect> clip;

    bool operator==(const Style2D&) const = default;
};

/// The flat triangles of one frame, drawn over the cameras in the order in which they were added.
class DrawList2D {
public:
    struct Batch {
        Style2D style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// The indices count from the first of `vertices`. Consecutive calls with one style become one draw.
    void Add(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices, const Style2D& style = {});
    void Clear();

    std::span<const Vertex2D> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<Vertex2D> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace engine
