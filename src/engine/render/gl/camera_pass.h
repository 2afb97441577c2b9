#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/gl/lighting.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sprite_pass.h"
#include "engine/render/mesh.h"

#include <functional>

namespace engine {

class Camera;
class Renderer;

/// Draws what cameras see into the bound framebuffer.
class CameraPass {
public:
    explicit CameraPass(Device& device);

    /// Clears as a base camera asks. Its sky is put off until a camera of the stack has drawn its solids.
    void BeginStack(const Camera& base);
    void Draw(const Camera& camera, const MeshPass::Options& options);
    /// Draws the sky if no camera saw anything.
    void EndStack(const Camera& base);
    /// Every renderer of the loaded scenes and templates, shown or hidden.
    static std::vector<Ref<Renderer>> LoadedRenderers();
    /// Has the driver ready for everything that the renderers may draw, shown or hidden, a renderer at a time until
    /// `isEnough` holds, and gives how many it went through. It leaves triangles in the picture, for the next frame to
    /// clear.
    size_t WarmUp(std::span<const Ref<Renderer>> renderers, const MeshPass::Options& options,
                  const std::function<bool()>& isEnough);

private:
    void UploadView(const Viewpoint& view);
    void DrawPendingSky();

    Device& _device;
    Lighting _lighting;
    DrawQueue _queue;
    MeshPass _meshes;
    SpritePass _sprites;
    Mesh _skyDome;
    GpuHandle _viewBlock{GpuHandle::Kind::Buffer};
    bool _isSkyPending = false;
    bool _isDepthClear = false;
};

} // namespace engine
