#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

class Camera;

/// Shows what a camera with a `_targetSize` sees, while that camera is enabled.
class CameraImage : public Graphic {
public:
    void SetCamera(Ref<Camera> camera) { _camera = camera; }

    void Draw(const Painter& painter) override;

private:
    Ref<Camera> _camera;

    ENGINE_COMPONENT(CameraImage, (Graphic), (_camera))
};

} // namespace engine
