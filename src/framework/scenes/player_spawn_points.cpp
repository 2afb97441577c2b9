/*
 * Gathers a tree of transforms and picks one at random, dropped onto the ground below it.
 */
#include "framework/scenes/player_spawn_points.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace framework {

ENGINE_REGISTER(PlayerSpawnPoints)

Vector3 PlayerSpawnPoints::GetRandomSpawnPoint() const {
    // GameManager takes zero to mean no point and keeps the player's position.
    if (m_Spawnpoints.empty()) return Math::Zero;
    const Vector3 point = Random::Pick(m_Spawnpoints)->Position();
    const auto ground = Physics::Raycast({point, -GetTransform().Up()}, m_MaxVerticalRaycast, m_GroundLayerMask);
    // Without ground in reach, the point itself serves.
    return ground ? ground->point + Math::Up * 0.1f : point;
}

Quaternion PlayerSpawnPoints::GetRandomRotation() const {
    return Math::Euler(0, static_cast<float>(Random::Range(0, 360)), 0);
}

void PlayerSpawnPoints::Collect(Transform& point) {
    m_Spawnpoints.emplace_back(point);
    for (Transform* child : point.Children()) Collect(*child);
}

} // namespace framework
