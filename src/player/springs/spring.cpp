/*
 * Simulates a damped pull towards a rest position in physics steps and shows it in frame steps. A
 * force adds to the velocity and moves the simulated position straight away; a spread one also
 * queues shares for later steps. FrameStep then brings the displayed position after the simulated
 * one and writes it to the transform, if there is one.
 */
#include "player/springs/spring.h"

#include "framework/extensions/vector3_utils.h"

namespace player {

namespace {

bool IsEmpty(Vector3 force) { return Math::Approximately(force, Math::Zero); }

std::string Describe(Vector3 axes) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", axes.x, axes.y, axes.z); }

} // namespace

void Spring::Data::RequireSettles() const {
    for (int axis = 0; axis < 3; ++axis) {
        Require(Stiffness[axis] > 0 && Damping[axis] > 0 && Damping[axis] <= 1,
                "a spring runs away unless each axis has Stiffness, and Damping up to 1: " + ToString());
    }
}

std::string Spring::Data::ToString() const {
    return fmt::format("Stiffness: {} | Damping: {}", Describe(Stiffness), Describe(Damping));
}

Spring::Spring(Type type, Transform* transform, Vector3 restVector, float lerpSpeed)
    : LerpSpeed(lerpSpeed), m_Type(type), m_Transform(transform), m_RestPosition(restVector) {}

void Spring::Reset() {
    // The simulated position goes to zero, not to the rest position, and m_LerpedPosition is left
    // for FrameStep to ease.
    m_Position = m_Velocity = Math::Zero;
    m_DistributedForce.fill(Math::Zero);
}

void Spring::AddForce(Vector3 force) {
    m_Velocity += force;
    UpdatePosition();
}

void Spring::AddForce(Vector3 force, int distribution) {
    if (distribution > 1) {
        AddDistributedForce(force, distribution);
    } else {
        AddForce(force);
    }
}

void Spring::AddDistributedForce(Vector3 force, int distribution) {
    // The first share acts now, so at most 99 wait in the queue: a force of 9 over 3 steps gives 3
    // now and 3 in each of slots 0 and 1.
    const int shares = Math::Clamp(distribution, 1, MAX_DISTRIBUTION);
    const Vector3 share = force / static_cast<float>(shares);
    AddForce(share);
    for (int slot = 0; slot < shares - 1; ++slot) m_DistributedForce[slot] += share;
}

void Spring::PhysicsStep() {
    ApplyDistributedForce();
    // With the default data, Scale 1, rest at 1 and a still spring at 0, the velocity becomes 0.1,
    // then 0.075 once damped, and so does the position.
    m_Velocity += (m_RestPosition - m_Position) * m_Data.Stiffness;
    m_Velocity *= Math::One - m_Data.Damping;
    UpdatePosition();
}

void Spring::FrameStep() {
    m_LerpedPosition = LerpSpeed > 0 ? Math::Lerp(m_LerpedPosition, m_Position, Time::Delta() * LerpSpeed) : m_Position;
    if (m_Transform) WriteTo(*m_Transform);
}

void Spring::UpdatePosition() {
    m_Position = framework::Vector3Utils::GetNaNSafeVector3((m_Position + m_Velocity) * Scale);
}

void Spring::ApplyDistributedForce() {
    if (IsEmpty(m_DistributedForce[0])) return;
    AddForce(m_DistributedForce[0]);
    // Moves the queue down one slot and stops at the first empty one, which marks its end.
    for (int slot = 0; slot < MAX_DISTRIBUTION; ++slot) {
        m_DistributedForce[slot] = slot + 1 < MAX_DISTRIBUTION ? m_DistributedForce[slot + 1] : Math::Zero;
        if (IsEmpty(m_DistributedForce[slot])) return;
    }
}

void Spring::WriteTo(Transform& transform) const {
    const Vector3 value = m_LerpedPosition;
    // The additive types build on what the transform holds now, so they pile up over frames unless
    // something sets it afresh first.
    switch (m_Type) {
        case Type::DontUpdate: return;
        case Type::OverrideLocalPosition: return transform.SetLocalPosition(value);
        case Type::AddToLocalPosition: return transform.SetLocalPosition(transform.LocalPosition() + value);
        case Type::OverrideLocalRotation: return transform.SetLocalEulerAngles(value);
        case Type::AddToLocalRotation: return transform.SetLocalEulerAngles(transform.LocalEulerAngles() + value);
        case Type::OverrideLocalScale: return transform.SetLocalScale(value);
        case Type::AddToLocalScale: return transform.SetLocalScale(transform.LocalScale() + value);
    }
}

} // namespace player
