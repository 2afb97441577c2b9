/*
 * Records the local poses of an object and all its descendants when first enabled, and writes them
 * back at each disable.
 */
#include "game/props/props_break_parts_revert_transforms.h"

#include "engine/physics/rigidbody.h"
#include "game/props/props_push.h"

namespace game {

ENGINE_REGISTER(PropsBreakPartsRevertTransforms)

void PropsBreakPartsRevertTransforms::OnEnable() {
    // The object's own pose is always recorded, so a filled list means this is done. Recording
    // again could store scattered poses.
    if (!_transformsData.empty()) return;
    Remember(GetTransform());
    if (_isResetRigidbodies) _rigidbodies = GetComponentsInChildren<Rigidbody>(EInactive::Include);
}

void PropsBreakPartsRevertTransforms::OnDisable() {
    for (const auto& [transform, pose] : _transformsData) {
        // A piece may have been destroyed since its pose was recorded.
        if (transform) transform->SetLocalPose(pose.position, pose.rotation);
    }
    for (Rigidbody* body : _rigidbodies) PropsPush::Stop(body);
}

void PropsBreakPartsRevertTransforms::Remember(Transform& transform) {
    _transformsData.push_back({transform, {transform.LocalPosition(), transform.LocalRotation()}});
    for (Transform* child : transform.Children()) Remember(*child);
}

} // namespace game
