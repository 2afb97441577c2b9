#pragma once

#include <vector>

#include "prelude.h"

namespace framework {

/// Its object and all below it are places where the player may spawn.
class PlayerSpawnPoints final : public Component {
public:
    /// Just above the ground under one of them, if that is in reach.
    Vector3 GetRandomSpawnPoint() const;
    Quaternion GetRandomRotation() const;

private:
    void OnCreate() override { Collect(GetTransform()); }
    void Collect(Transform& point);

    float m_MaxVerticalRaycast = 2;
    LayerMask m_GroundLayerMask;

    std::vector<Ref<Transform>> m_Spawnpoints;

    ENGINE_COMPONENT(PlayerSpawnPoints, (Component), (m_MaxVerticalRaycast, m_GroundLayerMask))
};

} // namespace framework
