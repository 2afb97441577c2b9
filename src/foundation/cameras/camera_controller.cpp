#include "foundation/cameras/camera_controller.h"

#include "engine/render/camera.h"

namespace foundation {

ENGINE_REGISTER(CameraView)
ENGINE_REGISTER(CameraComponentInstaller)

void CameraController::Initialize() {
    _camerasController->RegisterCamera(*this);
    StackToCamera();
}

void CameraController::LateDispose() {
    if (_camerasController) _camerasController->UnregisterCamera(*this);
}

void CameraController::StackToCamera() {
    Camera& camera = *GetCamera();
    camera.SetRenderType(ECameraRenderType::Base);
    if (_model.StackToCamera() == ECameraId::NONE) return;

    const Ref<Camera> base = _camerasController->TryGetCamera(_model.StackToCamera());
    if (!base) {
        return _camerasController->Registered.Add(this,
                                                  [this](ECameraId cameraId, Camera&) { OnCamerasChanged(cameraId); });
    }
    camera.SetRenderType(ECameraRenderType::Overlay);
    std::vector<Ref<Camera>>& stack = base->Stack();
    std::erase_if(stack, [&](const Camera* overlay) { return !overlay || overlay == &camera; });
    stack.emplace_back(camera);
    std::ranges::stable_sort(stack, {}, [](const Camera* overlay) { return overlay->Depth(); });
    _camerasController->Unregistered.Add(this, &CameraController::OnCamerasChanged);
}

void CameraController::OnCamerasChanged(ECameraId cameraId) {
    if (cameraId != _model.StackToCamera()) return;
    StopListening();
    StackToCamera();
}

void CameraController::StopListening() {
    if (!_camerasController) return;
    _camerasController->Registered.RemoveAll(this);
    _camerasController->Unregistered.RemoveAll(this);
}

void CameraComponentInstaller::InstallBindings(Container& container) {
    container.Bind<CameraController>().AsInterfacesAndSelf().With(_view, _model).Eager();
}

void CameraComponentInstaller::Validate() const {
    Require(_view && _view->GetCamera(), "it needs a view with a camera");
}

} // namespace foundation
