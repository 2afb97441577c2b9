#pragma once

#include <optional>

#include "framework/entities/humanoid.h"
#include "framework/interaction/raycast_info.h"

namespace framework {

class CameraPhysicsHandler;
class PlayerCamera;

/// The hub of the first-person player.
class Player final : public Humanoid {
public:
    static constexpr float MAX_STAMINA = 100;

    Activity<> Pause;
    /// The share of the current step that has been walked.
    Value<float> MoveCycle;
    Message<> MoveCycleEnded;
    Value<std::optional<framework::RaycastInfo>> RaycastInfo;
    Value<Ref<Collider>> ObjectInProximity;
    Value<bool> ViewLocked;
    Value<float> Stamina{MAX_STAMINA};
    Value<Vector2> MoveInput;
    Value<Vector2> LookInput;
    Value<float> ScrollValue;
    Attempt<> DestroyEquippedItem;
    Attempt<> ChangeUseMode;
    Activity<> Swimming;
    Activity<> OnLadder;
    Activity<> Sliding;

    Ref<PlayerCamera> GetCamera() const { return m_PlayerCamera; }
    CameraPhysicsHandler& CameraPhysics() const;
    /// Vertical speed as the sway feels it: the small changes of uneven ground count as none.
    float FallVelocity() const { return std::abs(Velocity.Get().y) < 1.5f ? 0 : Velocity.Get().y; }

private:
    Ref<PlayerCamera> m_PlayerCamera;

    ENGINE_COMPONENT(Player, (Humanoid), (m_PlayerCamera))
};

/// Base of the components of a Player.
class PlayerComponent : public EntityComponent {
public:
    Ref<Player> GetPlayer() const { return FindHub(m_Player); }

private:
    mutable Ref<Player> m_Player;

    ENGINE_COMPONENT(PlayerComponent, (EntityComponent), ())
};

} // namespace framework
