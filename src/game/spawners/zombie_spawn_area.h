#pragma once

#include "prelude.h"

namespace foundation {
class ZoneGizmo;
}

namespace game {

class FollowPoint;

/// Where a spawner's zombies appear, and the points they pass on their way to the player.
class ZombieSpawnArea final : public Component {
public:
    void Validate() const override;

    const std::vector<Ref<FollowPoint>>& FollowPoints() const { return _followPoints; }
    /// At the area's own height. A box zone does not turn with the area.
    Vector3 GetRandomPoint() const;

private:
    void OnCreate() override;

    Ref<Transform> _zombiesPathPointsContainer;

    Ref<foundation::ZoneGizmo> _zone;
    std::vector<Ref<FollowPoint>> _followPoints;

    ENGINE_COMPONENT(ZombieSpawnArea, (Component), (_zombiesPathPointsContainer))
};

} // namespace game
