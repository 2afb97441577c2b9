#pragma once

#include "engine/scene/pools.h"
#include "prelude.h"

namespace game {

/// A pooled object that something in the level has left behind: debris, or an effect.
class DynamicPart : public Component, public IPoolable {
public:
    /// The part is finished. Raised at most once each time it leaves its pool.
    Event<DynamicPart&> Disabled;

    void OnSpawn() override { _isAlive = true; }
    void OnDespawn() override { _isAlive = false; }

    Vector3 Position() const { return GetTransform().Position(); }
    void MarkAsCompleted();
    void ChangeActive(bool isActive) { GetObject().SetActive(isActive); }
    void ChangePositionAndRotation(Vector3 position, Quaternion rotation) {
        GetTransform().SetPose(position, rotation);
    }
    void ChangeScale(Vector3 scale) { GetTransform().SetLocalScale(scale); }
    void ChangeParent(Transform* parent, EKeep keep) { GetTransform().SetParent(parent, keep); }

protected:
    void OnDisable() override { MarkAsCompleted(); }

private:
    bool _isAlive = false;

    ENGINE_COMPONENT(DynamicPart, (Component), ())
};

} // namespace game
