/*
 * Drives the springs that sway, bob and kick the held equipment. OnStart builds the pivot and
 * springs and subscribes to item changes; On_ChangeItem then takes the new item's info, clears the
 * old motion and recentres the pivot. From there the state, bob and sway overrides read the
 * player's activities and velocity, while steps, jumps and landings push forces straight into the
 * springs. A state set for preview replaces the one that the player's activities would choose.
 */
#include "framework/equipment/equipment_physics_handler.h"

#include "framework/equipment/equipment_handler.h"
#include "framework/extensions/extensions.h"

namespace framework {
namespace {

/// Seconds after a use in which the item stays up although the player runs.
constexpr float RUN_DELAY_AFTER_USE = 0.3f;
// Compared with a squared length, which saves a root; it equals a speed of about 0.32.
constexpr float AIM_BOB_SPEED_SQUARED = 0.1f;

} // namespace

ENGINE_REGISTER(EquipmentPhysicsHandler)

void EquipmentPhysicsHandler::SetStateToVisualize(const player::EquipmentMotionState* state, float speed) {
    m_StateToVisualize = state;
    m_VisualizationSpeed = speed;
    m_PreviewBob.Phase = 0;
}

void EquipmentPhysicsHandler::ClearCurrentState() {
    _positionSpring.Reset();
    _rotationSpring.Reset();
    Extensions::ResetLocal(*m_Pivot, false);
    // UpdateBob dereferences the state, so UpdateState has to choose a new one before the next
    // bob.
    _currentState = nullptr;
}

void EquipmentPhysicsHandler::On_StepTaken() {
    if (_physicsInfo && GetPlayer()->IsMoving()) ApplyStepForce();
    // Flips between 0 and 1 even when no force is applied, so that the bob's phase keeps pace with
    // the feet.
    m_LastFootDown = 1 - m_LastFootDown;
}

void EquipmentPhysicsHandler::On_Jump() {
    if (_physicsInfo) _physicsInfo->Jump.PushAsJump(_positionSpring, _rotationSpring);
}

void EquipmentPhysicsHandler::On_FallImpact(float impactSpeed) {
    if (!_physicsInfo) return;
    // Aiming halves the kick: an impact of 8 gives a strength of 4, which scales the position
    // force by 0.0004 and the rotation force by 4.
    const float strength = impactSpeed * (GetPlayer()->Aim.Active() ? 0.5f : 1);
    _positionSpring.AddForce(_physicsInfo->FallImpact.PositionForce * (strength * 1e-4f));
    _rotationSpring.AddForce(_physicsInfo->FallImpact.RotationForce * strength);
}

void EquipmentPhysicsHandler::Validate() const {
    Require(GetComponent<EquipmentHandler>(), "an EquipmentHandler must be beside it");
    Require(!GetTransform().Children().empty(), "the view models must be below it");
}

void EquipmentPhysicsHandler::OnStart() {
    Transform& root = GetTransform();
    GetComponent<EquipmentHandler>()->OnChangeItem.AddListener(this, &EquipmentPhysicsHandler::On_ChangeItem);
    Extensions::ResetLocal(root, false);
    // Copied before the pivot is created under the same root, or the pivot would be listed among
    // the models that are later parented to it.
    m_PivotChildren.assign(root.Children().begin(), root.Children().end());
    // The first child's offset serves for all the children in CenterOn. Validate requires at least
    // one child, and at() throws if there is none.
    m_ModelOffset = m_PivotChildren.at(0)->LocalPosition();
    m_Pivot = GameObject::Create("Pivot", root).GetTransform();
    CreateSprings(*m_Pivot, m_SpringController);
}

void EquipmentPhysicsHandler::UpdateBob() {
    const Player& player = *GetPlayer();
    if (!_currentState->Bob.Enabled) return;
    // While aiming almost at rest, no new bob is applied.
    if (player.Aim.Active() && Math::SqrLength(player.Velocity.Get()) < AIM_BOB_SPEED_SQUARED) return;
    // The foot adds half a turn: a cycle of 0.5 gives a phase of 0.5 pi on one foot and 1.5 pi on
    // the other.
    if (!m_StateToVisualize) return ApplyBob((player.MoveCycle.Get() + m_LastFootDown) * Math::Pi);
    if (m_PreviewBob.Advance(m_VisualizationSpeed * Time::StepLength() * 2)) ApplyStepForce();
    ApplyBob(m_PreviewBob.Phase);
}

void EquipmentPhysicsHandler::UpdateSway() {
    const Player& player = *GetPlayer();
    const bool isAiming = player.Aim.Active();
    const float step = Time::StepLength();
    // With a step of 0.02, fall is 0.004 times the fall velocity in the air; on the ground the
    // extra factor of 0.6 brings it to 0.0024.
    const float fall = step * 0.2f * player.FallVelocity() * (player.IsGrounded.Get() ? 30 * step : 1);
    // Taken into local space, so that strafing is judged by where the equipment faces and not by
    // world axes.
    const Vector3 velocity = GetTransform().InverseTransformDirection(player.Velocity.Get());
    _physicsInfo->Sway.Push(_positionSpring, _rotationSpring, player.LookInput.Get(), isAiming, fall);
    _physicsInfo->Sway.PushStrafe(_positionSpring, _rotationSpring, velocity, isAiming);
}

bool EquipmentPhysicsHandler::KicksOnLeavingFor(const player::EquipmentMotionState& next) const {
    // False just for going from crouching to aiming. States are compared by address, so `next`
    // must be a member of the current info, not a copy.
    return _currentState != &_physicsInfo->CrouchState || &next != &_physicsInfo->AimState;
}

void EquipmentPhysicsHandler::On_ChangeItem() {
    const EquipmentItem& item = *GetComponent<EquipmentHandler>()->GetEquipmentItem();
    _physicsInfo = item.EPhysics();
    // Clears the pivot's pose before CenterOn hangs the models on it again; otherwise leftover
    // sway would become part of their offset.
    ClearCurrentState();
    CenterOn(item.PhysicsPivot());
    SetOffset();
}

/// Moves this object and the pivot to that point without moving the view models, so that they sway about it.
void EquipmentPhysicsHandler::CenterOn(const Transform* itemPivot) {
    Transform& root = GetTransform();
    for (Transform* child : m_PivotChildren) {
        // Taken off the root first, so that moving the root does not carry the models along. The
        // offset was measured with the root's local pose reset, so it also holds in the parent's
        // space, and setting it afresh keeps errors from adding up over many changes.
        child->SetParent(root.Parent());
        child->SetLocalPose(m_ModelOffset, Math::Identity);
    }
    if (itemPivot) root.SetPosition(itemPivot->Position());
    root.SetLocalRotation(Math::Identity);
    _originalRootPose = {root.LocalPosition(), root.LocalRotation()};
    for (Transform* child : m_PivotChildren) child->SetParent(m_Pivot);
}

const player::EquipmentMotionState& EquipmentPhysicsHandler::WantedState() const {
    const Player& player = *GetPlayer();
    // After a use at 10, a player who runs at 10.2 still counts as having just used the item; at
    // 10.4 no longer.
    const bool wasJustUsed = Time::Now() - player.UseItem.LastExecutionTime() <= RUN_DELAY_AFTER_USE;
    // The order sets the priority: running beats aiming, which beats crouching, then prone. A run
    // without movement, or just after a use, falls through to the rest.
    if (player.Run.Active() && player.IsMoving() && !wasJustUsed) return _physicsInfo->RunState;
    if (player.Aim.Active()) return _physicsInfo->AimState;
    if (player.Crouch.Active()) return _physicsInfo->CrouchState;
    if (player.Prone.Active()) return _physicsInfo->ProneState;
    return player.Walk.Active() && player.IsMoving() ? _physicsInfo->WalkState : _physicsInfo->IdleState;
}

const player::EquipmentPhysics::StepForceModule* EquipmentPhysicsHandler::StepForce() const {
    const Player& player = *GetPlayer();
    // Previewing the prone state borrows the walking force. Null means no force, as when the
    // player is neither walking, crouching nor running.
    if (player.Walk.Active() || m_StateToVisualize == &_physicsInfo->ProneState) return &_physicsInfo->WalkStepForce;
    if (player.Crouch.Active()) return &_physicsInfo->CrouchStepForce;
    return player.Run.Active() ? &_physicsInfo->RunStepForce : nullptr;
}

void EquipmentPhysicsHandler::ApplyStepForce() {
    // Shared by real and previewed steps, so aiming silences both.
    if (StepForce() && !GetPlayer()->Aim.Active()) StepForce()->PushAsStep(_positionSpring, _rotationSpring);
}

} // namespace framework
