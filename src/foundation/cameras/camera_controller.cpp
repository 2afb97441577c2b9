#include "foundation/cameras/camera_controller.h"

#include "engine/render/camera.h"

namespace foundation {

ENGINE_REGISTER(CameraView)
ENGINE_REGISTER(CameraComponentInstaller)

void CameraController::Initialize() {
    _camerasController->RegisterCamera(*this);
    StackToCamera(_model.StackToCamera());
}

void CameraController::LateDispose() {
    if (_camerasController) _camerasController->UnregisterCamera(*this);
}

void CameraController::StackToCamera(ECameraId baseCameraId) {
    Camera& camera = *GetCamera();
    camera.SetRenderType(ECameraRenderType::Base);
    if (baseCameraId == ECameraId::NONE) return;

    const Ref<Camera> base = _camerasController->TryGetCamera(baseCameraId);
    if (!base) return _camerasController->Registered.Add(this, &CameraController::OnCameraRegistered);
    camera.SetRenderType(ECameraRenderType::Overlay);
    std::vector<Ref<Camera>>& stack = base->Stack();
    // Beyond appending: a base that unregistered and came back keeps its old stack, and would draw this camera twice;
    // an overlay destroyed with its scene would stay on it as a dead entry.
    std::erase_if(stack, [&](const Camera* overlay) { return !overlay || overlay == &camera; });
    stack.emplace_back(camera);
    std::ranges::stable_sort(stack, {}, [](const Camera* overlay) { return overlay->Depth(); });
    _camerasController->Unregistered.Add(this, &CameraController::OnCameraUnregistered);
}

void CameraController::OnCameraRegistered(ECameraId cameraId, Camera&) {
    if (cameraId != _model.StackToCamera()) return;
    _camerasController->Registered.Remove(this, &CameraController::OnCameraRegistered);
    StackToCamera(_model.StackToCamera());
}

/// The base takes its stack with it; this camera draws on its own until another base comes.
void CameraController::OnCameraUnregistered(ECameraId cameraId) {
    if (cameraId != _model.StackToCamera()) return;
    _camerasController->Unregistered.Remove(this, &CameraController::OnCameraUnregistered);
    StackToCamera(_model.StackToCamera());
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
