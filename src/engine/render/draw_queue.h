#pragma once

#include "engine/render/color32.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_data.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Material;
class MaterialProperties;
class Mesh;
class Texture;

/// Where a camera stands and what it sees.
struct Viewpoint {
    Matrix4 viewProjection{1};
    Vector3 eye{0};
    Vector3 right = Math::Right;
    Vector3 up = Math::Up;
    float fieldOfView = 60;
    std::uint32_t layers = ~0u;
    std::uint32_t foregroundLayers = 0;
};

/// One run of a mesh's triangles with one material.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    IndexRange indices;
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    Matrix4 transform{1};
    /// In the world.
    Bounds bounds;
    int layer = 0;
    /// Three matrix rows for each joint; empty when the mesh is rigid.
    std::span<const Vector4> bones;
    std::array<int, 2> blendShapes{0, 0};
    Vector2 blendWeights{0};
    /// Two vectors for each mark painted on the mesh.
    std::span<const Vector4> marks;
};

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    /// 0 covers what lies behind, 1 only adds light.
    float glow;
};

/// The quads of one renderer.
struct SpriteRun {
    /// Sprites that lie on a surface are drawn under everything else that is see-through.
    enum class Placement { OnSurface, InAir };

    const Texture* texture = nullptr;
    Placement placement = Placement::InAir;
    Vector3 center{0};
    int layer = 0;
    /// Decides between runs at the same place: the higher is drawn later.
    int order = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

/// What one camera will draw, gathered from the renderers. Its memory is reused from frame to frame.
class DrawQueue {
public:
    void Reset(const Viewpoint& viewpoint);
    /// Takes whatever is added, wherever it is.
    void ResetToSeeEverything();

    const Viewpoint& View() const { return _view; }
    bool Sees(const Bounds& bounds) const { return _seesEverything || _frustum.Sees(bounds); }
    bool SeesLayer(int layer) const { return (_view.layers >> layer) & 1; }
    bool IsEmpty() const { return _meshes.empty() && _spriteRuns.empty(); }

    void Add(const MeshDraw& draw) { _meshes.push_back(draw); }
    /// The quads added from now on belong to this run.
    void BeginSprites(SpriteRun run);
    /// Corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<SpriteVertex, 4>& corners);
    /// `right` and `up` reach from the centre to the edges; `uv` is the part of the texture, from its top left.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, const Rect& uv, Color32 color, float glow);

    std::span<const MeshDraw> Meshes() const { return _meshes; }
    std::span<SpriteRun> SpriteRuns() { return _spriteRuns; }
    std::span<const SpriteVertex> SpriteVertices() const { return _spriteVertices; }

private:
    Viewpoint _view;
    Frustum _frustum{Matrix4(1)};
    bool _seesEverything = false;
    std::vector<MeshDraw> _meshes;
    std::vector<SpriteRun> _spriteRuns;
    std::vector<SpriteVertex> _spriteVertices;
};

/// One cell of a texture divided into equal columns and rows, counted row by row from the top left.
Rect SheetCell(Vector2Int columnsAndRows, int cell);

} // namespace engine
