#pragma once

#include "engine/render/gl/stream_buffer.h"
#include "engine/render/material.h"

namespace engine {

class Device;
class DrawList2D;

/// Draws the interface's triangles over the finished picture.
class FlatPass {
public:
    explicit FlatPass(Device& device);

    /// False when a part was left out, its shader being broken.
    bool Draw(const DrawList2D& list, Vector2Int screenSize);

private:
    Device& _device;
    Material _material{"shaders/ui.glsl"};
    StreamBuffer _buffer;
};

} // namespace engine
