#pragma once

#include "prelude.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace player {

/// The player's camera, which a death, a boss or a slow-motion shot may borrow. It sits on the camera's own object.
class ActorCamera final : public Component {
public:
    void Validate() const override;

    // Named with a prefix, as a member named Camera would hide the type within the class.
    Camera& GetCamera() const { return *_camera; }
    Vector3 Position() const { return GetTransform().Position(); }
    Vector3 Forward() const { return GetTransform().Forward(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }

    /// Unless it keeps its world pose, the camera takes the parent's. A queued parent is one for BackParent.
    void SetParent(Transform* parent, bool worldPositionStays, bool safeCurrentToQueue = true);
    /// To the oldest queued parent, if any.
    void BackParent(bool worldPositionStays);
    /// To the parent that it had at first.
    void ResetParent(bool worldPositionStays);

    float FieldOfView() const;
    void SetFieldOfView(float value);
    void SetDefaultFieldOfView(float value) { _defaultFieldOfView = value; }
    void ResetFieldOfView();

    float FarClipPlane() const;
    void SetFarClipPlane(float value);
    LayerMask CullingMask() const;
    void SetCullingMask(LayerMask layerMask);

private:
    Ref<Camera> _camera;
    Ref<Transform> _defaultParent;
    Ref<Transform> _currentParent;
    std::optional<float> _defaultFieldOfView;
    /// The oldest first.
    std::vector<Ref<Transform>> _queueParents;

    ENGINE_COMPONENT(ActorCamera, (Component), (_camera))
};

} // namespace player
