/*
 * Collects what one camera draws: meshes as they come, sprites as quads in one vertex array that
 * runs divide up. A reset comes first, then BeginSprites before the quads of each run.
 */
#include "engine/render/draw_queue.h"

namespace engine {

void DrawQueue::Reset(const Viewpoint& viewpoint) {
    _view = viewpoint;
    _frustum = Frustum(viewpoint.viewProjection);
    _seesEverything = false;
    _meshes.clear();
    _spriteRuns.clear();
    _spriteVertices.clear();
}

void DrawQueue::ResetToSeeEverything() {
    Reset({});
    // Set after Reset, which clears it.
    _seesEverything = true;
}

void DrawQueue::BeginSprites(SpriteRun run) {
    run.firstVertex = static_cast<std::uint32_t>(_spriteVertices.size());
    run.vertexCount = 0;
    _spriteRuns.push_back(run);
}

void DrawQueue::AddQuad(const std::array<SpriteVertex, 4>& corners) {
    _spriteVertices.insert(_spriteVertices.end(), corners.begin(), corners.end());
    // Counts towards the newest run, so there must be one.
    _spriteRuns.back().vertexCount += corners.size();
}

void DrawQueue::AddQuad(Vector3 center, Vector3 right, Vector3 up, const Rect& uv, Color32 color, float glow) {
    const Vector2 min = uv.Min(), max = uv.Max();
    // v grows downwards in the image, so the bottom corners take max.y.
    AddQuad({{{center - right - up, {min.x, max.y}, color, glow},
              {center - right + up, min, color, glow},
              {center + right + up, {max.x, min.y}, color, glow},
              {center + right - up, max, color, glow}}});
}

Rect SheetCell(Vector2Int columnsAndRows, int cell) {
    // At least one column and row, against division by zero. Cell 5 of 4 columns by 2 rows is
    // column 1, row 1: the rectangle at (0.25, 0.5), sized 0.25 by 0.5.
    const int columns = Math::Max(columnsAndRows.x, 1), rows = Math::Max(columnsAndRows.y, 1);
    const int column = cell % columns, row = cell / columns;
    const Vector2 size{1.0f / columns, 1.0f / rows};
    return {column * size.x, row * size.y, size.x, size.y};
}

} // namespace engine
