#pragma once

#include <array>

#include "prelude.h"

namespace player {

/// A push on a spring, spread over a number of physics steps.
struct SpringForce {
    Vector3 Force{0};
    int Distribution = 1;

    SpringForce operator*(float multiplier) const { return {Force * multiplier, Math::Max(Distribution, 1)}; }

    ENGINE_RECORD(SpringForce, (Force, Distribution))
};

/// A damped spring on three axes that drives a transform. Its owner steps it.
class Spring {
public:
    /// Springs on one transform compose when the one that overrides is stepped first in the frame.
    enum class Type {
        DontUpdate,
        OverrideLocalPosition,
        AddToLocalPosition,
        OverrideLocalRotation,
        AddToLocalRotation,
        OverrideLocalScale,
        AddToLocalScale
    };

    /// Both are shares per physics step.
    struct Data {
        Vector3 Stiffness{0};
        Vector3 Damping{0};

        static Data Default() { return {Vector3(0.1f), Vector3(0.25f)}; }
        /// Rules for a spring that is really pushed: without damping it would run away.
        void RequireSettles() const;

        std::string ToString() const;

        ENGINE_RECORD(Data, (Stiffness, Damping))
    };

    Spring() = default;
    Spring(Type type, Transform* transform, Vector3 restVector, float lerpSpeed);

    /// The displayed value, which eases towards the simulated one.
    Vector3 Position() const { return m_LerpedPosition; }

    void Adjust(Vector3 stiffness, Vector3 damping) { m_Data = {stiffness, damping}; }
    void Adjust(const Data& data) { m_Data = data; }
    /// Stops all motion; the displayed value eases back by itself.
    void Reset();

    void AddForce(Vector3 force);
    /// Spread over the coming physics steps when the distribution is above 1.
    void AddForce(Vector3 force, int distribution);
    void AddForce(const SpringForce& force) { AddForce(force.Force, force.Distribution); }
    /// The first share acts at once, and one more in each coming physics step.
    void AddDistributedForce(Vector3 force, int distribution);
    void AddDistributedForce(const SpringForce& force) { AddDistributedForce(force.Force, force.Distribution); }

    void PhysicsStep();
    void FrameStep();

    float Scale = 1;
    /// Per second; 0 shows the simulated value as it is.
    float LerpSpeed = 0;

private:
    static constexpr int MAX_DISTRIBUTION = 100;

    void UpdatePosition();
    void ApplyDistributedForce();
    void WriteTo(Transform& transform) const;

    Data m_Data;
    Type m_Type = Type::DontUpdate;
    Ref<Transform> m_Transform;
    Vector3 m_Position{0};
    Vector3 m_LerpedPosition{0};
    Vector3 m_RestPosition{0};
    Vector3 m_Velocity{0};
    /// One slot for each coming physics step, up to the first empty one.
    std::array<Vector3, MAX_DISTRIBUTION> m_DistributedForce{};
};

} // namespace player
