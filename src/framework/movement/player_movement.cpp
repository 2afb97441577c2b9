/*
 * Keeps one velocity in the body's own space from frame to frame and drives the character
 * controller with it. Each update first moves by the velocity that the last one left, then asks
 * the controller about ground and ceiling, and from the answers works out the velocity for the
 * next move. The tryers hooked up at start refuse or approve a run, jump or stance; on approval
 * they change the velocity, the height or the current movement state, which the update reads.
 * Ground state and velocity are then published on the player.
 */
#include "framework/movement/player_movement.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace framework {
namespace {

constexpr float GROUND_SEARCH_DISTANCE = 3;
constexpr float START_CLEARANCE = 0.08f;
constexpr float STAMINA_TO_START_RUNNING = 15;
constexpr float WALKING_SPEED_SQUARED = 0.05f;
/// Per second.
constexpr float SLIDE_DAMPING = 10;

} // namespace

ENGINE_REGISTER(PlayerMovement)

bool PlayerMovement::IsGrounded() const { return m_Controller->IsGrounded(); }
Vector3 PlayerMovement::Velocity() const { return m_Controller->Velocity(); }
float PlayerMovement::SlopeLimit() const { return m_Controller->SlopeLimit(); }

void PlayerMovement::OnCreate() {
    Transform& body = GetTransform();
    // Starts one unit above the body, so that ground slightly over its origin is found too; the
    // search then reaches 2 units below it.
    const Ray down{body.Position() + body.Up(), -body.Up()};
    if (const auto ground =
            Physics::Raycast(down, GROUND_SEARCH_DISTANCE, LayerMask::Everything(), EQueryTriggers::Ignore))
        body.SetPosition(ground->point + Math::Up * START_CLEARANCE);
}

void PlayerMovement::OnStart() {
    Player* player = GetPlayer();
    if (!player) return SetEnabled(false);
    // Read before any stance can change it, as standing up returns to this height.
    DefaultHeight = m_Controller->Height();
    m_Controller->ColliderHit.Add(this, [this](const Collision& contact) { SurfaceNormal = contact.normal; });
    player->IsGrounded.AddChangeListener(this, &PlayerMovement::OnGroundedChanged);
    player->Run.AddStartTryer({this, &PlayerMovement::TryRun});
    player->Run.AddStopListener(this, [this] { m_CurrentMovementState = nullptr; });
    player->Jump.AddStartTryer({this, &PlayerMovement::TryJump});
    ApproveStance(player->Crouch, m_CrouchState, player->Prone);
    ApproveStance(player->Prone, m_ProneState, player->Crouch);
    player->Death.AddListener(this, [this] { m_DesiredVelocityLocal = Math::Zero; });
}

void PlayerMovement::OnUpdate() {
    Player& player = *GetPlayer();
    // Comes first, because the ground state and collision flags read below are the outcome of this
    // move.
    Move();
    // The first grounded frame counts as a landing too, since m_PreviouslyGrounded starts out
    // false.
    if (IsGrounded() && !m_PreviouslyGrounded) Land();
    const bool hitCeiling = HasFlag(m_Controller->CollisionFlags(), ECollisionFlags::Above) && !IsGrounded();
    if (hitCeiling && m_DesiredVelocityLocal.y > 0) m_DesiredVelocityLocal.y *= -m_CoreMovement.HeadBounceFactor;

    // While a jump is active and the controller still reports ground, neither branch runs:
    // UpdateGrounded would pull the take-off speed towards zero.
    if (!IsGrounded()) {
        UpdateAirborne(TargetVelocity());
    } else if (!player.Jump.Active()) {
        UpdateGrounded(TargetVelocity());
    }
    player.IsGrounded.Set(IsGrounded());
    player.Velocity.Set(Velocity());
    // Stored last, since the landing check and UpdateAirborne need the previous frame's answer.
    m_PreviouslyGrounded = IsGrounded();
}

void PlayerMovement::OnGroundedChanged(bool isGrounded) {
    if (isGrounded) return;
    GetPlayer()->Walk.ForceStop();
    GetPlayer()->Run.ForceStop();
}

void PlayerMovement::Move() {
    Vector3 motion = GetTransform().TransformVector(m_DesiredVelocityLocal) * Time::Delta();
    // Replaces the motion's height only. The stored velocity is left alone, so the push doesn't
    // build up into falling speed.
    if (IsGrounded() && !GetPlayer()->Jump.Active()) motion.y = -m_CoreMovement.AntiBumpFactor;
    m_Controller->Move(motion);
}

void PlayerMovement::Land() {
    Player& player = *GetPlayer();
    const bool wasJumping = player.Jump.Active();
    player.Jump.ForceStop();
    // Sent before the clamp below, which would cut the speed to 1 at most. A drop of 3.6 under
    // gravity 20 lands at about sqrt(2 * 20 * 3.6) = 12.
    player.FallImpact.Send(std::abs(m_DesiredVelocityLocal.y));
    m_LastLandTime = Time::Now();
    if (wasJumping) m_DesiredVelocityLocal = Math::ClampLength(m_DesiredVelocityLocal, 1);
}

Vector3 PlayerMovement::TargetVelocity() const {
    const Player& player = *GetPlayer();
    const CoreMovementModule& core = m_CoreMovement;
    // Keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71).
    const Vector2 input = Math::ClampLength(player.MoveInput.Get(), 1);
    float speed = input.y < 0 ? core.BackSpeed : input.x != 0 ? core.SideSpeed : core.ForwardSpeed;
    if (m_CurrentMovementState && !player.Run.Active()) {
        speed *= m_CurrentMovementState->SpeedMultiplier;
    } else if (m_CurrentMovementState && (speed == core.ForwardSpeed || speed == core.SideSpeed)) {
        // A run replaces the speed, so the default gives 4.5 and not 2.5 * 4.5. The exact
        // comparison holds because speed was copied unchanged from one of these fields.
        speed = m_CurrentMovementState->SpeedMultiplier;
    }
    return Vector3(input.x, 0, input.y) * speed * player.MovementSpeedFactor.Get();
}

void PlayerMovement::UpdateAirborne(Vector3 target) {
    // Walking off an edge starts the fall with no vertical speed, while a jump keeps its take-off
    // speed.
    if (m_PreviouslyGrounded && !GetPlayer()->Jump.Active()) m_DesiredVelocityLocal.y = 0;
    // Adds to the velocity instead of blending towards the target, so releasing the input doesn't
    // brake in the air. By default a target of 2.5 adds 2.5 * 5 * 0.15 = 1.875 in a second.
    m_DesiredVelocityLocal += target * m_CoreMovement.Acceleration * m_CoreMovement.AirborneControl * Time::Delta();
    m_DesiredVelocityLocal.y -= m_Gravity * Time::Delta();
}

void PlayerMovement::UpdateGrounded(Vector3 target) {
    const float slope = Math::Angle(Math::Up, SurfaceNormal);
    target *= m_CoreMovement.SlopeSpeedMult.Evaluate(slope / SlopeLimit());
    const float rate = target == Math::Zero ? m_CoreMovement.Damping : m_CoreMovement.Acceleration;
    // At rate 5 and a frame of 0.02 seconds, a tenth of the remaining gap is closed. The target
    // has no height, so leftover vertical speed fades as well.
    m_DesiredVelocityLocal = Math::Lerp(m_DesiredVelocityLocal, target, rate * Time::Delta());
    UpdateActivities(target);
    if (m_SlidingState.Enabled) UpdateSliding(slope);
    UpdateStepCycle();
}

void PlayerMovement::UpdateActivities(Vector3 target) {
    Player& player = *GetPlayer();
    // Compares squares to spare a root; the threshold is a speed of about 0.22.
    const bool walks =
        Math::SqrLength(target) > WALKING_SPEED_SQUARED && !player.Run.Active() && !player.Crouch.Active();
    if (walks && !player.Walk.Active()) {
        player.Walk.ForceStart();
    } else if (!walks || player.Prone.Active()) {
        player.Walk.ForceStop();
    }
    if (target == Math::Zero || player.MoveInput.Get().y < 0 || player.Stamina.Is(0)) player.Run.ForceStop();
}

void PlayerMovement::UpdateSliding(float slope) {
    if (slope > m_SlidingState.SlideTreeshold && GetPlayer()->MoveInput.Is({})) {
        // The sum is zero on level ground and grows with the slope: at 40 degrees it is about 0.64
        // outwards and 0.23 down.
        m_SlideVelocity += (SurfaceNormal + Math::Down) * m_SlidingState.SlideSpeed * Time::Delta();
    } else {
        m_SlideVelocity = Math::Lerp(m_SlideVelocity, Math::Zero, Time::Delta() * SLIDE_DAMPING);
    }
    m_DesiredVelocityLocal += GetTransform().InverseTransformVector(m_SlideVelocity);
}

void PlayerMovement::UpdateStepCycle() {
    const float stepLength = m_CurrentMovementState ? m_CurrentMovementState->StepLength : m_CoreMovement.StepLength;
    // Changes by one unit per second, so going from 1.2 to 1.9 takes 0.7 seconds and the rhythm of
    // steps shifts gradually.
    m_CurrentStepLength = Math::MoveTowards(m_CurrentStepLength, stepLength, Time::Delta());
    m_DistMovedSinceLastCycleEnded += Math::Length(m_DesiredVelocityLocal) * Time::Delta();
    if (m_DistMovedSinceLastCycleEnded > m_CurrentStepLength) {
        // Carries the overshoot into the next step: 1.25 walked at a length of 1.2 leaves 0.05.
        m_DistMovedSinceLastCycleEnded -= m_CurrentStepLength;
        GetPlayer()->MoveCycleEnded.Send();
    }
    GetPlayer()->MoveCycle.Set(m_CurrentStepLength > 0 ? m_DistMovedSinceLastCycleEnded / m_CurrentStepLength : 0);
}

bool PlayerMovement::TryRun() {
    const Player& player = *GetPlayer();
    if (!m_RunState.Enabled || player.Stamina.Get() < STAMINA_TO_START_RUNNING) return false;
    if (player.MoveInput.Get().y < 0 || !player.IsGrounded.Get()) return false;
    if (player.Crouch.Active() || player.Aim.Active() || player.Prone.Active()) return false;
    m_CurrentMovementState = &m_RunState;
    return true;
}

bool PlayerMovement::TryJump() {
    Player& player = *GetPlayer();
    // In a lowered stance the press is spent on getting up, so it returns false even when that
    // succeeds.
    if (player.Crouch.Active()) {
        player.Crouch.TryStop();
        return false;
    }
    if (player.Prone.Active()) {
        // Crouching may still fit where there is no room to stand.
        if (!player.Prone.TryStop()) player.Crouch.TryStart();
        return false;
    }
    if (!m_JumpState.Enabled || !IsGrounded() || Time::Now() <= m_LastLandTime + m_JumpState.JumpTimer) return false;
    // The speed that gravity uses up at just JumpHeight: sqrt(2 * 20 * 1) is about 6.3.
    m_DesiredVelocityLocal.y = std::sqrt(2 * m_Gravity * m_JumpState.JumpHeight);
    return true;
}

void PlayerMovement::ApproveStance(Activity<>& stance, const LowerHeightStateModule& state, Activity<>& otherStance) {
    // Serves as both start and stop tryer. Whether the stance is active tells which is meant: an
    // inactive one takes its own height, an active one stands up.
    const auto toggle = [this, &stance, &state, &otherStance] {
        if (!state.Enabled || !TryChangeHeight(stance.Active() ? nullptr : &state)) return false;
        // Comes after the height has changed, so a refusal leaves the other stance as it was.
        otherStance.ForceStop();
        return true;
    };
    stance.AddStartTryer({this, toggle});
    stance.SetStopTryer({this, toggle});
}

bool PlayerMovement::TryChangeHeight(const LowerHeightStateModule* state) {
    const Player& player = *GetPlayer();
    if (Time::Now() < m_NextTimeCanChangeHeight || !player.IsGrounded.Get() || player.Run.Active()) return false;
    const float height = state ? state->ControllerHeight : DefaultHeight;
    if (!HasHeadRoom(height)) return false;
    // Standing up sets no new wait, though it has to sit out the one from lowering.
    if (state) m_NextTimeCanChangeHeight = Time::Now() + state->TransitionDuration;
    m_Controller->SetHeight(height);
    // Half the height keeps the bottom of the controller at the object's origin.
    m_Controller->SetCenter(Math::Up * height / 2.0f);
    m_CurrentMovementState = state;
    return true;
}

bool PlayerMovement::HasHeadRoom(float height) const {
    const float growth = height - m_Controller->Height();
    // Starts at the present top and covers just the growth: from 1 to 1.8 it checks 0.8 upwards.
    const Ray up{GetTransform().Position() + Math::Up * m_Controller->Height(), Math::Up};
    return growth <= 0 || !Physics::Raycast(up, growth, m_ObstacleCheckMask, EQueryTriggers::Ignore);
}

} // namespace framework
