/*
 * Keeps the camera controllers in order of registration and announces their coming and going,
 * which lets a CameraController join its base's stack whichever of the two comes first.
 */
#include "foundation/cameras/cameras_controller.h"

#include "engine/render/camera.h"
#include "foundation/cameras/camera_controller.h"

namespace foundation {

ENGINE_REGISTER(CamerasComponentInstaller)

void CamerasController::RegisterCamera(CameraController& camera) {
    _cameras.emplace_back(camera);
    // Raised after the camera is listed, since listeners look it up again through TryGetCamera.
    Registered(camera.CameraId(), *camera.GetCamera());
}

void CamerasController::UnregisterCamera(CameraController& camera) {
    const auto found = std::find(_cameras.begin(), _cameras.end(), &camera);
    if (found != _cameras.end()) _cameras.erase(found);
    // Raised after the removal, or an overlay that restacks in its handler would find the leaving
    // base again.
    Unregistered(camera.CameraId());
}

Ref<CameraController> CamerasController::TryGetCameraController(ECameraId cameraId) const {
    for (const Ref<CameraController>& camera : _cameras) {
        // Skips references that have become empty.
        if (camera && camera->CameraId() == cameraId) return camera;
    }
    return {};
}

Ref<Camera> CamerasController::TryGetCamera(ECameraId cameraId) const {
    const Ref<CameraController> controller = TryGetCameraController(cameraId);
    return controller ? controller->GetCamera() : nullptr;
}

void CamerasComponentInstaller::InstallBindings(Container& container) {
    container.Bind<CamerasController>().AsInterfacesAndSelf().Eager();
}

} // namespace foundation
