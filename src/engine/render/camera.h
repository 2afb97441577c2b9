#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <vector>

namespace engine {

struct Viewpoint;

/// What a base camera does to the picture before it draws.
enum class ECameraClear { Skybox = 1, SolidColor, Depth, Nothing };
ENGINE_ENUM(ECameraClear, Skybox, SolidColor, Depth, Nothing)

/// A base camera draws by itself, in order of depth; an overlay only as part of a base camera's stack.
enum class ECameraRenderType { Base, Overlay };
ENGINE_ENUM(ECameraRenderType, Base, Overlay)

/// Looks along its z axis and draws the layers of its culling mask to the screen.
class Camera : public Component {
public:
    /// The first enabled camera that is marked `_isMain`, or none.
    static Camera* Main();

    /// Degrees from the bottom edge to the top edge.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float metres) { _farClip = metres; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask layers) { _cullingMask = layers; }

    ECameraClear ClearFlags() const { return _clearFlags; }
    void SetClearFlags(ECameraClear flags) { _clearFlags = flags; }
    bool ClearsColor() const { return _clearFlags == ECameraClear::Skybox || _clearFlags == ECameraClear::SolidColor; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    bool HasPostProcessing() const { return _postProcessing; }

    float Depth() const { return _depth; }
    ECameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(ECameraRenderType type) { _renderType = type; }
    /// The overlays drawn over this camera, in order. Those that are gone or disabled are skipped.
    std::vector<Ref<Camera>>& Stack() { return _stack; }
    const std::vector<Ref<Camera>>& Stack() const { return _stack; }
    bool IsStacked() const { return _renderType == ECameraRenderType::Overlay && IsActiveAndEnabled(); }

    Vector2 PixelSize() const;

    /// x and y in pixels from the lower left corner, z the depth in metres. Behind the camera z is negative, and x and
    /// y are mirrored through the centre.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// As above, with x and y from 0 to 1.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    /// Rays start on the near plane.
    Ray ScreenPointToRay(Vector2 pixel) const;
    Ray ViewportPointToRay(Vector2 point) const;

    Viewpoint View() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the picture's width and height, one metre ahead.
    Vector2 HalfExtents() const;

    float _fieldOfView = 60;
    float _nearClip = 0.03f;
    float _farClip = 200;
    float _depth = 0;
    ECameraClear _clearFlags = ECameraClear::Skybox;
    Color _backgroundColor = Color::Black;
    LayerMask _cullingMask = LayerMask::Everything();
    /// Drawn in front of the world whatever their distance, so that a held gun never clips into it.
    LayerMask _foregroundLayers;
    bool _postProcessing = true;
    bool _isMain = false;
    ECameraRenderType _renderType = ECameraRenderType::Base;
    std::vector<Ref<Camera>> _stack;

    ENGINE_COMPONENT(Camera, (Component),
                     (_fieldOfView, _nearClip, _farClip, _depth, _clearFlags, _backgroundColor, _cullingMask,
                      _foregroundLayers, _postProcessing, _isMain, _renderType, _stack))
};

} // namespace engine
