#pragma once

#include "prelude.h"

namespace foundation {
class ZoneGizmo;
}

namespace game {

/// A level offset inside a box of that size, which is centred and not turned.
Vector3 RandomOffsetInBox(Vector3 size);

/// A point that a character walks to.
class FollowPoint final : public Component {
public:
    Vector3 Position() const { return GetTransform().Position(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
    /// The position; for a randomised point, a new spot in its zone at every call.
    Vector3 GetPointPosition() const;
    void CheckZoneGizmos(bool force) const;
    /// Level, and along the world's axes.
    Vector3 GetLocalRandomPint() const;

private:
    bool _randomizeByGizmos = false;

    mutable Ref<foundation::ZoneGizmo> _zone;

    ENGINE_COMPONENT(FollowPoint, (Component), (_randomizeByGizmos))
};

} // namespace game
