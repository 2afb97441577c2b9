#pragma once

#include "framework/entities/player.h"

namespace engine {
class Rigidbody;
} // namespace engine

namespace framework {

/// At no health, hands the camera to a tumbling head and switches the player off; later it respawns them.
class PlayerDeath final : public PlayerComponent {
public:
    void OnEntityStart() override;
    void Validate() const override;

private:
    void OnHealthChanged(float health);
    Routine DeathRoutine();
    void SwitchParts(bool areOn);
    void DropHead();
    void RestoreHead();
    void Respawn();
    Transform& CameraTransform() const;

    std::vector<Ref<GameObject>> m_ObjectsToDisable;
    std::vector<Ref<Component>> m_BehavioursToDisable;
    std::vector<Ref<Collider>> m_CollidersToDisable;
    Ref<Rigidbody> m_Head;
    bool m_Respawn = true;
    float m_RespawnDuration = 5;
    bool m_RestartSceneOnRespawn = false;

    Ref<Transform> m_CameraStartParent;
    // Local poses.
    Pose m_CameraStart;
    Pose m_HeadStart;

    ENGINE_COMPONENT(PlayerDeath, (PlayerComponent),
                     (m_ObjectsToDisable, m_BehavioursToDisable, m_CollidersToDisable, m_Head, m_Respawn,
                      m_RespawnDuration, m_RestartSceneOnRespawn))
};

} // namespace framework
