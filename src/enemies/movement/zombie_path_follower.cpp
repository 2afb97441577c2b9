/*
 * Sends each route point to the seeker instead of the mover; the seeker's PointChanged then hands
 * the mover one path point at a time.
 */
#include "enemies/movement/zombie_path_follower.h"

#include "enemies/movement/zombie_seeker.h"

namespace enemies {

ENGINE_REGISTER(ZombiePathFollower)

void ZombiePathFollower::Construct(ZombieSeeker& zombieSeeker) { _zombieSeeker = zombieSeeker; }

void ZombiePathFollower::OnStart() {
    ZombieFollower::OnStart();
    _zombieSeeker->PointChanged.Add(this, &ZombiePathFollower::OnPointChanged);
}

void ZombiePathFollower::SetTargetPosition(Vector3 position) { _zombieSeeker->SetTarget(position); }

} // namespace enemies
