#pragma once

#include "foundation/cameras/camera_id.h"

namespace engine {
class Camera;
}

namespace foundation {

class CameraController;

/// Finds the scene's cameras by their identifiers.
class CamerasController final : public Object {
public:
    Event<ECameraId, Camera&> Registered;
    Event<ECameraId> Unregistered;

    void RegisterCamera(CameraController& camera);
    void UnregisterCamera(CameraController& camera);

    /// The first one registered with that identifier.
    Ref<CameraController> TryGetCameraController(ECameraId cameraId) const;
    Ref<Camera> TryGetCamera(ECameraId cameraId) const;

private:
    std::vector<Ref<CameraController>> _cameras;
};

/// Binds the CamerasController, in a context above every camera's own.
class CamerasComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(CamerasComponentInstaller, (ComponentInstaller), ())
};

} // namespace foundation
