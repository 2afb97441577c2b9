#pragma once

#include "foundation/cameras/cameras_controller.h"

namespace foundation {

/// Names the camera of a camera object.
class CameraView final : public Component {
public:
    Ref<Camera> GetCamera() const { return _camera; }

private:
    Ref<Camera> _camera;

    ENGINE_COMPONENT(CameraView, (Component), (_camera))
};

/// What a camera is known as, and which camera it is drawn over.
class CameraModel {
public:
    ECameraId CameraId() const { return _cameraId; }
    ECameraId StackToCamera() const { return _stackToCamera; }

private:
    ECameraId _cameraId = ECameraId::NONE;
    ECameraId _stackToCamera = ECameraId::NONE;

    ENGINE_RECORD(CameraModel, (_cameraId, _stackToCamera))
};

/// Registers one camera, and keeps it on its base camera's stack whenever that base exists.
class CameraController final : public Object, public IInitializable, public IDisposable, public ILateDisposable {
public:
    CameraController(CameraView& view, const CameraModel& model, CamerasController& camerasController)
        : _view(view), _model(model), _camerasController(camerasController) {}

    ECameraId CameraId() const { return _model.CameraId(); }
    Ref<Camera> GetCamera() const { return _view ? _view->GetCamera() : nullptr; }

    void Initialize() override;
    void Dispose() override { StopListening(); }
    void LateDispose() override;

private:
    void StackToCamera(ECameraId baseCameraId);
    void OnCameraRegistered(ECameraId cameraId, Camera& camera);
    void OnCameraUnregistered(ECameraId cameraId);
    void StopListening();

    Ref<CameraView> _view;
    CameraModel _model;
    Ref<CamerasController> _camerasController;
};

/// Binds the CameraController of one camera object, which needs an object context of its own.
class CameraComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<CameraView> _view;
    CameraModel _model;

    ENGINE_COMPONENT(CameraComponentInstaller, (ComponentInstaller), (_view, _model))
};

} // namespace foundation
