#pragma once

#include "prelude.h"

namespace game {

/// The rectangle of a segment over which zombies find their way, centred on this object.
class LevelSegmentGraph final : public Component {
public:
    void Validate() const override;

    Vector3 Position() const { return GetTransform().Position(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
    /// Width and depth.
    Vector2 Size() const { return _dimensions; }
    /// Seen from above.
    bool Covers(Vector3 point) const;

private:
    Vector2 _dimensions{0};

    ENGINE_COMPONENT(LevelSegmentGraph, (Component), (_dimensions))
};

} // namespace game
