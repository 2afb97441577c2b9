/*
 * Searches for the interactive object the player looks at, every frame, every physics step or at
 * intervals, and publishes it in the player's RaycastInfo. A change of Interact then starts the
 * published object, which is updated after each search until Interact is released. The object
 * looked at and the object in use are kept apart, so that looking away does not end a use.
 */
#include "framework/interaction/player_interaction.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/camera/player_camera.h"
#include "framework/extensions/extensions.h"
#include "framework/interaction/interactive_object.h"

namespace framework {
namespace {

constexpr float SHORTEST_UPDATE_TIME = 0.01f;
/// The line of sight is tested this far beyond an object's origin.
constexpr float SIGHT_OVERSHOOT = 0.05f;

} // namespace

ENGINE_REGISTER(PlayerInteraction)

void PlayerInteraction::OnEnable() {
    if (!GetPlayer()) return;
    GetPlayer()->Interact.AddChangeListener(this, &PlayerInteraction::OnInteractChanged);
    // Started at each enable, since OnDisable stops all routines.
    if (m_LoopingMethod == LoopingMethod::Periodically) StartRoutine(UpdateRoutine());
}

void PlayerInteraction::OnStart() {
    if (GetPlayer()) GetPlayer()->Death.AddListener(this, &PlayerInteraction::StopAllRoutines);
}

// The enable that follows listens again, so the listener goes here: each change of Interact is heard once.
void PlayerInteraction::OnDisable() {
    StopAllRoutines();
    if (GetPlayer()) GetPlayer()->Interact.RemoveChangeListener(this, &PlayerInteraction::OnInteractChanged);
}

void PlayerInteraction::OnUpdate() {
    if (m_LoopingMethod == LoopingMethod::EveryFrame) UpdateInteraction();
}

void PlayerInteraction::OnPhysicsStep() {
    if (m_LoopingMethod == LoopingMethod::EveryFrameFixed) UpdateInteraction();
}

Routine PlayerInteraction::UpdateRoutine() {
    while (true) {
        UpdateInteraction();
        // An interval of 0 still waits 0.01 seconds, so the loop yields between searches.
        co_await Seconds(Math::Max(m_UpdateTime, SHORTEST_UPDATE_TIME));
    }
}

void PlayerInteraction::UpdateInteraction() {
    if (!GetPlayer()) return;
    const Candidate closest = FindClosest();
    // With a maximum of 30, a candidate at 12 is looked at and one at 45 clears the look, while
    // exactly 30 leaves it unchanged.
    if (closest.angle != m_MaxInteractionAngle)
        LookAt(closest.angle < m_MaxInteractionAngle ? closest.collider : nullptr);
    if (m_InteractedObject) m_InteractedObject->OnInteractionUpdate(*GetPlayer());
}

PlayerInteraction::Candidate PlayerInteraction::FindClosest() {
    const Transform& camera = GetPlayer()->GetCamera()->WorldCamera()->GetTransform();
    const Vector3 eye = camera.Position();
    const auto ahead = Physics::Raycast({eye, camera.Forward()}, m_InteractionDistance, m_LayerMask);
    // An interactive object straight ahead wins at once with an angle of 0, without a search of
    // the surroundings.
    if (ahead && ahead->collider->GetComponent<InteractiveObject>()) return {ahead->collider, 0};

    Candidate closest;
    Extensions::OverlapSphere(eye, m_InteractionDistance, m_LayerMask, m_CollidersInRange);
    for (Collider* collider : m_CollidersInRange) {
        if (!collider->GetComponent<InteractiveObject>()) continue;
        const Vector3 offset = collider->GetTransform().Position() - eye;
        // The line runs a little past the origin: for an object 2 away it is 2.05 long. Sight is
        // clear when it hits nothing, or hits the candidate first.
        const auto inTheWay =
            Physics::Linecast(eye, eye + offset + Math::Normalized(offset) * SIGHT_OVERSHOOT, m_LayerMask);
        // Measured to the object's origin, not its surface. The smallest angle wins, and on a tie
        // the earlier collider stays.
        const float angle = Math::Angle(camera.Forward(), offset);
        if ((!inTheWay || inTheWay->collider == collider) && angle < closest.angle) closest = {collider, angle};
    }
    return closest;
}

void PlayerInteraction::LookAt(Collider* collider) {
    Player& player = *GetPlayer();
    // When nothing was looked at, an empty info stands in, so the tests below need no separate
    // case.
    const RaycastInfo previous = player.RaycastInfo.Get().value_or(RaycastInfo{});
    if (!collider) {
        player.RaycastInfo.Set(std::nullopt);
        if (previous.IsInteractive && previous.InteractiveObject) previous.InteractiveObject->OnRaycastEnd(player);
    } else if (collider != previous.Collider) {
        // Found again here without a null check, because FindClosest returns only colliders that
        // have one.
        const Ref<InteractiveObject> object = collider->GetComponent<InteractiveObject>();
        // Set before the hooks run, so that they already see the new target; the new object's
        // start comes before the old one's end.
        player.RaycastInfo.Set(RaycastInfo{collider, object, object->InteractionEnabled()});
        if (object->InteractionEnabled()) object->OnRaycastStart(player);
        if (previous.InteractiveObject) previous.InteractiveObject->OnRaycastEnd(player);
    }
}

void PlayerInteraction::OnInteractChanged(bool wantsToInteract) {
    Player& player = *GetPlayer();
    // A change notice that carries the same value neither starts nor ends anything.
    if (wantsToInteract == player.Interact.GetPreviousValue()) return;
    if (!wantsToInteract) {
        // The field is cleared before the call, because ending the interaction may destroy the
        // object, as a pickup does.
        if (InteractiveObject* object = std::exchange(m_InteractedObject, nullptr)) object->OnInteractionEnd(player);
    } else if (const auto& target = player.RaycastInfo.Get();
               target && target->IsInteractive && target->InteractiveObject) {
        // Held from here until release, even when RaycastInfo moves on to another object.
        m_InteractedObject = target->InteractiveObject;
        m_InteractedObject->OnInteractionStart(player);
    }
}

} // namespace framework
