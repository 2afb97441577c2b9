#pragma once

#include "enemies/movement/zombie_follower.h"

namespace enemies {

class ZombieSeeker;

/// A follower that reaches each point of its route along a path round the obstacles.
class ZombiePathFollower final : public ZombieFollower {
public:
    void Construct(ZombieSeeker& zombieSeeker);

private:
    void OnStart() override;
    void SetTargetPosition(Vector3 position) override;
    void OnPointChanged(Vector3 point) { ZombieFollower::SetTargetPosition(point); }

    Ref<ZombieSeeker> _zombieSeeker;

    ENGINE_COMPONENT(ZombiePathFollower, (ZombieFollower), ())
};

} // namespace enemies
