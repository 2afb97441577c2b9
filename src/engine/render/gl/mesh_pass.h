#pragma once

#include "engine/render/gl/depth_slice.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Device;
class Lighting;
class Program;
struct MeshDraw;
struct Viewpoint;

/// Sorts and draws one camera's meshes.
class MeshPass {
public:
    struct Options {
        /// Layers that show through everything in the world.
        std::uint32_t layersOnTop = 0;
        bool fourBones = true;
    };

    MeshPass(Device& device, const Lighting& lighting) : _device(device), _lighting(lighting) {}

    void Prepare(std::span<const MeshDraw> draws, const Viewpoint& view, const Options& options);
    /// Near to far, so that hidden pixels are never shaded.
    void DrawSolid();
    /// Far to near.
    void DrawSeeThrough();
    /// Draws a triangle of each as it is drawn now, and a skin also painted and fading, so that the driver is ready for
    /// them. What it leaves in the picture is to be cleared.
    void WarmUp(std::span<const MeshDraw> draws, const Options& options);

private:
    struct Item {
        const MeshDraw* draw;
        /// None when the material cannot be drawn.
        Program* program;
        DepthSlice slice;
        float distance;
        float zoom;
    };

    /// Keeps the inside of a fading solid from showing through its front.
    void DrawDepthOnly(const Item& item);
    void Bind(const Item& item);

    Device& _device;
    const Lighting& _lighting;
    std::vector<Item> _solid;
    std::vector<Item> _seeThrough;
};

} // namespace engine
