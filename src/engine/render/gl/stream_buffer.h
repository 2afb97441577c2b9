#pragma once

#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/gpu_handle.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

/// Triangles that are written afresh every frame.
class StreamBuffer {
public:
    /// Where a vertex keeps its parts; the position comes first.
    struct Layout {
        int stride;
        int positionWidth;
        size_t uv;
        size_t color;
        size_t extra;
    };

    explicit StreamBuffer(const Layout& layout);

    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;
    void Bind() const { BoundState::BindVertexArray(_array.Name()); }

private:
    GpuHandle _array{GpuHandle::Kind::VertexArray};
    GpuHandle _vertices{GpuHandle::Kind::Buffer};
    GpuHandle _indices{GpuHandle::Kind::Buffer};
};

} // namespace engine
