#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gpu_handle.h"

namespace engine {

/// A framebuffer with depth whose picture ends up in a texture, through multisampling when that is asked for.
class RenderTarget {
public:
    /// Directs drawing to the texture, which has this size. The buffers are made again only when something changed.
    void Begin(unsigned texture, Vector2Int size, int samples);
    /// Leaves the picture in the texture.
    void End() const;

private:
    void Build();

    unsigned _texture = 0;
    Vector2Int _size{0};
    int _samples = 0;
    GpuHandle _resolved;
    GpuHandle _multisampled;
    GpuHandle _color;
    GpuHandle _depth;
};

} // namespace engine
