#include "player/camera/actor_camera.h"

#include "engine/render/camera.h"

namespace player {

ENGINE_REGISTER(ActorCamera)

void ActorCamera::Validate() const {
    Require(_camera && &_camera->GetObject() == &GetObject(), "_camera must be on this object");
}

void ActorCamera::SetParent(Transform* parent, bool worldPositionStays, bool safeCurrentToQueue) {
    Transform& transform = GetTransform();
    if (!_defaultParent) _defaultParent = transform.Parent();
    transform.SetParent(parent, worldPositionStays ? EKeep::WorldPose : EKeep::LocalPose);
    if (!worldPositionStays) transform.SetLocalPose(Math::Zero, Math::Identity);

    if (parent == _currentParent) return;
    if (safeCurrentToQueue) _queueParents.push_back(_currentParent);
    _currentParent = parent;
}

void ActorCamera::BackParent(bool worldPositionStays) {
    if (_queueParents.empty()) return;
    const Ref<Transform> oldest = _queueParents.front();
    _queueParents.erase(_queueParents.begin());
    // The first parent left is queued as none, as the camera had not been moved yet: that stands for the parent it
    // had then, since taking it out of every parent would leave it at the root of the scene.
    SetParent(oldest ? oldest : _defaultParent, worldPositionStays, false);
}

void ActorCamera::ResetParent(bool worldPositionStays) {
    _queueParents.clear();
    if (_defaultParent) SetParent(_defaultParent, worldPositionStays);
}

float ActorCamera::FieldOfView() const { return _camera->FieldOfView(); }

void ActorCamera::SetFieldOfView(float value) {
    if (!_defaultFieldOfView) _defaultFieldOfView = FieldOfView();
    _camera->SetFieldOfView(value);
}

void ActorCamera::ResetFieldOfView() {
    if (_defaultFieldOfView) _camera->SetFieldOfView(*_defaultFieldOfView);
}

float ActorCamera::FarClipPlane() const { return _camera->FarClip(); }

void ActorCamera::SetFarClipPlane(float value) { _camera->SetFarClip(value); }

LayerMask ActorCamera::CullingMask() const { return _camera->CullingMask(); }

void ActorCamera::SetCullingMask(LayerMask layerMask) { _camera->SetCullingMask(layerMask); }

} // namespace player
