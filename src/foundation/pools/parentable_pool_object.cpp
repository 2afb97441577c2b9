/*
 * Keeps an object at a fixed offset from an anchor without parenting it. TryConnectToParent
 * subscribes to the anchor's events and stores position and direction in its space, and
 * SyncPositionAndRotation turns them back into a pose at each late update. When the anchor is
 * disabled, or hands over to one that is unavailable, the object is switched off.
 */
#include "foundation/pools/parentable_pool_object.h"

#include "foundation/pools/parent_for_pooled_objects.h"

namespace foundation {

ENGINE_REGISTER(ParentablePoolObject)

bool ParentablePoolObject::TryConnectToParent(const Transform& parent) {
    const Ref<ParentForPooledObjects> anchor = parent.GetObject().GetComponent<ParentForPooledObjects>();
    return anchor && TryConnectToParent(anchor);
}

bool ParentablePoolObject::TryConnectToParent(Ref<ParentForPooledObjects> anchor) {
    // Removes the old handlers first, so connecting to the same anchor again does not subscribe
    // twice.
    DisconnectFromParent(false);
    _targetParent = anchor ? anchor->GetAvailableToConnectParent() : nullptr;
    if (!_targetParent) return false;

    _targetParent->Disabled.Add(this, &ParentablePoolObject::OnParentDisabled);
    _targetParent->Transfered.Add(this, &ParentablePoolObject::OnParentTransfered);
    const Transform& target = _targetParent->GetTransform();
    // Measured from the current pose, so the object keeps its position on connecting or transfer.
    // Only the forward direction is stored, not the roll about it.
    _positionOffset = target.InverseTransformPoint(GetTransform().Position());
    _directionOffset = target.InverseTransformDirection(GetTransform().Forward());
    SyncPositionAndRotation();
    return true;
}

void ParentablePoolObject::DisconnectFromParent(bool raiseDisable) {
    if (ParentForPooledObjects* anchor = std::exchange(_targetParent, nullptr)) {
        anchor->Disabled.RemoveAll(this);
        anchor->Transfered.RemoveAll(this);
    }
    // This leads to OnDisable and back here, where _targetParent is already empty and nothing more
    // happens.
    if (raiseDisable) GetObject().SetActive(false);
}

void ParentablePoolObject::OnParentTransfered(Ref<ParentForPooledObjects> targetParent) {
    if (!TryConnectToParent(targetParent)) GetObject().SetActive(false);
}

void ParentablePoolObject::SyncPositionAndRotation() {
    if (!_targetParent) return;
    const Transform& target = _targetParent->GetTransform();
    GetTransform().SetPose(target.TransformPoint(_positionOffset),
                           Math::LookRotation(target.TransformDirection(_directionOffset)));
}

} // namespace foundation
