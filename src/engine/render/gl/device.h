#pragma once

#include "engine/render/draw_state.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh_data.h"

#include <GLES3/gl3.h>

namespace engine {

/// Points a vertex attribute into the bound buffer. Integer colours are scaled to [0, 1].
void EnableAttribute(unsigned attribute, int width, GLenum type, int stride, size_t offset);

/// The few OpenGL calls that every pass makes, counted.
class Device {
public:
    Device();

    /// Only `Replace` writes depth.
    void Composite(Compositing compositing);
    void Clear(Color color);
    void ClearDepth();

    void DrawIndexed(IndexRange range);
    /// For a shader that makes its own corners from the vertex number.
    void DrawGeneratedStrip(int vertexCount);
    /// The first three vertices of the bound vertex array.
    void DrawTriangle();

    DrawStatistics TakeStatistics();
    /// Counts what was taken as this frame's after all.
    void Add(const DrawStatistics& statistics);

private:
    GpuHandle _noAttributes{GpuHandle::Kind::VertexArray};
    Compositing _compositing = Compositing::Replace;
    DrawStatistics _statistics;
};

} // namespace engine
