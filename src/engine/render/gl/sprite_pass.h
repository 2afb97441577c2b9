#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/gl/depth_slice.h"
#include "engine/render/gl/stream_buffer.h"
#include "engine/render/material.h"

namespace engine {

class Device;

/// Sorts one camera's sprites and draws them in as few batches as their textures allow.
class SpritePass {
public:
    explicit SpritePass(Device& device);

    void Prepare(DrawQueue& queue);
    void Draw(SpriteRun::Placement placement);
    /// Draws a quad of each batch both on a surface and in the air, so that the driver is ready for them.
    void WarmUp();

private:
    struct Batch {
        const Texture* texture;
        SpriteRun::Placement placement;
        DepthSlice slice;
        IndexRange indices;
    };

    void Append(const SpriteRun& run, DepthSlice slice);

    Device& _device;
    Material _material{"shaders/sprite.glsl"};
    StreamBuffer _buffer;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace engine
