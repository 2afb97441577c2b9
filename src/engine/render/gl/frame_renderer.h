#pragma once

#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/stand_in_draw.h"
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
    /// Starts again on the recorded mixes of program and render state and the loaded renderers.
    void BeginWarmUp();
    /// Goes on with the warm-up until the driver has been asked for that many mixes that this context has not met, and
    /// gives whether it is over. It draws what the next frame clears away, and the frame's statistics leave it out.
    bool WarmUp(Vector2Int size, const QualityLevel& quality, int newMixes);
    /// How far the warm-up has gone through the list, from 0 to 1.
    float WarmUpProgress() const;
    /// What the warm-up asked of the driver since it began.
    DrawStatistics WarmedUp() const { return _warmedUp; }
    /// What the last Draw left in the window.
    Picture Read(Vector2Int size) const;
    /// Whether the last Draw drew all of the interface.
    bool DrewWholeInterface() const { return _isInterfaceWhole; }

private:
    void SortCameras();
    void DrawToScreen(Vector2Int size, const QualityLevel& quality);
    void DrawStacks(std::span<const Camera* const> bases, const QualityLevel& quality);
    void CopyToWindow(Vector2Int size, const PostEffects& effects);
    void DrawVignette(Color color);
    void BindPicture(Vector2Int size, const QualityLevel& quality);
    void WarmUpStates(Vector2Int size, const QualityLevel& quality, int newMixes);
    void WarmUpEffects(Vector2Int size, const QualityLevel& quality);

    Device _device;
    CameraPass _cameras{_device};
    FlatPass _flat{_device};
    Material _post{"shaders/post.glsl"};
    Material _vignette{"shaders/vignette.glsl"};
    /// The cameras' picture, when it cannot go straight to the window.
    std::unique_ptr<Texture> _picture;
    std::vector<const Camera*> _screenCameras;

    StandInDraw _standIns{_device};
    size_t _nextState = 0;
    size_t _nextVariant = 0;
    std::vector<Ref<Renderer>> _renderersToWarm;
    size_t _nextRenderer = 0;
    DrawStatistics _warmedUp;
    bool _isInterfaceWhole = true;
};

} // namespace engine
