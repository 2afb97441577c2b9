/*
 * Stretches the camera's target texture over the element's rect, and draws nothing while the
 * camera is unset, inactive or without a texture.
 */
#include "engine/ui/graphics/camera_image.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/drawing/painter.h"

namespace engine {

ENGINE_REGISTER(CameraImage)

void CameraImage::Draw(const Painter& painter) {
    if (!_camera || !_camera->IsActiveAndEnabled() || !_camera->TargetTexture()) return;
    painter.Quad(GetRectTransform().PlacedRect(), {_camera->TargetTexture()}, DrawnColor());
}

} // namespace engine
