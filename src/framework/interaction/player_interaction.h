#pragma once

#include "framework/entities/player.h"

namespace framework {

/// Finds the interactive object that the player is looking at, and passes the hub's Interact on to it.
class PlayerInteraction final : public PlayerComponent {
public:
    enum class LoopingMethod { EveryFrame, EveryFrameFixed, Periodically };
    ENGINE_NESTED_ENUM(LoopingMethod, EveryFrame, EveryFrameFixed, Periodically)

private:
    struct Candidate {
        Collider* collider = nullptr;
        /// Degrees from the line of sight.
        float angle = 1000;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    Routine UpdateRoutine();

    void UpdateInteraction();
    Candidate FindClosest();
    void LookAt(Collider* collider);
    void OnInteractChanged(bool wantsToInteract);

    LayerMask m_LayerMask;
    LoopingMethod m_LoopingMethod = LoopingMethod::EveryFrame;
    float m_UpdateTime = 0.03f;
    float m_InteractionDistance = 2;
    float m_MaxInteractionAngle = 30;

    Ref<InteractiveObject> m_InteractedObject;
    /// Only kept for its memory.
    std::vector<Collider*> m_CollidersInRange;

    ENGINE_COMPONENT(PlayerInteraction, (PlayerComponent),
                     (m_LayerMask, m_LoopingMethod, m_UpdateTime, m_InteractionDistance, m_MaxInteractionAngle))
};

} // namespace framework
