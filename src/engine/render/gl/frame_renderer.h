#pragma once

#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

#include <memory>

namespace engine {

struct PostEffects;
struct QualityLevel;

/// Draws a whole frame: the cameras, their effects, then the interface.
class FrameRenderer {
public:
    DrawStatistics Draw(Vector2Int size, const QualityLevel& quality, const DrawList2D& interface);
    /// Draws into the window what the next frame clears away; gives what that asked of the driver.
    DrawStatistics WarmUp(Vector2Int size, const QualityLevel& quality);
    /// What the last Draw left in the window.
    Picture Read(Vector2Int size) const;

private:
    void SortCameras();
    void DrawToScreen(Vector2Int size, const QualityLevel& quality);
    void DrawStacks(std::span<const Camera* const> bases, const QualityLevel& quality);
    void CopyToWindow(Vector2Int size, const PostEffects& effects);
    void DrawVignette(Color color);

    Device _device;
    CameraPass _cameras{_device};
    FlatPass _flat{_device};
    Material _post{"shaders/post.glsl"};
    Material _vignette{"shaders/vignette.glsl"};
    /// The cameras' picture, when it cannot go straight to the window.
    std::unique_ptr<Texture> _picture;
    std::vector<const Camera*> _screenCameras;
};

} // namespace engine
