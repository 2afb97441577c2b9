#pragma once

#include "engine/scene/pools.h"
#include "prelude.h"

namespace foundation {

class ParentForPooledObjects;

/// Makes a pooled object follow an anchor, and switches it off when the anchor goes.
class ParentablePoolObject final : public Component, public IPoolable {
public:
    /// False when the transform has no anchor.
    bool TryConnectToParent(const Transform& parent);
    bool TryConnectToParent(Ref<ParentForPooledObjects> anchor);
    void DisconnectFromParent(bool raiseDisable);

    void OnSpawn() override {}
    void OnDespawn() override { DisconnectFromParent(false); }

private:
    void OnDisable() override { DisconnectFromParent(false); }
    void OnLateUpdate() override { SyncPositionAndRotation(); }
    void OnParentDisabled() { GetObject().SetActive(false); }
    void OnParentTransfered(Ref<ParentForPooledObjects> targetParent);
    void SyncPositionAndRotation();

    Ref<ParentForPooledObjects> _targetParent;
    // In the anchor's space.
    Vector3 _positionOffset{0};
    Vector3 _directionOffset{0};

    ENGINE_COMPONENT(ParentablePoolObject, (Component, IPoolable), ())
};

} // namespace foundation
