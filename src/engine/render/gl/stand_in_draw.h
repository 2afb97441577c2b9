#pragma once

#include "engine/render/draw_state.h"
#include "engine/render/gl/gpu_handle.h"

#include <map>
#include <string>

namespace engine {

class Device;

/// Draws a mix of program and render state with vertices and a texture that stand in for those of play, so that the
/// driver builds its shaders for the mix. The triangle has no area.
class StandInDraw {
public:
    explicit StandInDraw(Device& device) : _device(device) {}

    /// Into what is bound. Does nothing when the state names no shader that compiles.
    void Draw(const DrawState& state);

private:
    unsigned Texture(const std::string& sampling);
    unsigned VertexArray(const std::string& vertices);

    Device& _device;
    GpuHandle _zeros;
    std::map<std::string, GpuHandle, std::less<>> _textures;
    std::map<std::string, GpuHandle, std::less<>> _arrays;
};

} // namespace engine
