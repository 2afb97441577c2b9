/*
 * Wraps a three-axis spring for two-axis use by passing 0 for z in the rest position, forces,
 * stiffness and damping, so z stays at rest. The owner calls PhysicsStep to simulate and FrameStep
 * to resize the rectangle.
 */
#pragma once

#include "player/springs/spring.h"

namespace engine {
class RectTransform;
}

namespace player {

struct UI_SpringForce {
    Vector2 Force{0};
    int Distribution = 1;

    ENGINE_RECORD(UI_SpringForce, (Force, Distribution))
};

/// A spring on two axes that drives the size of a rectangle.
class UI_Spring {
public:
    struct Data {
        Vector2 Stiffness{0};
        Vector2 Damping{0};

        // Not applied by the constructor: until Adjust is called the inner spring has zero
        // stiffness and damping, so nothing pulls it back or slows it.
        static Data Default() { return {Vector2(0.1f), Vector2(0.25f)}; }

        ENGINE_RECORD(Data, (Stiffness, Damping))
    };

    UI_Spring(RectTransform& rectTransform, Vector2 restVector, float lerpSpeed);

    Vector2 Position() const { return Vector2(m_Spring.Position()); }
    void SetScale(float scale) { m_Spring.Scale = scale; }
    void SetLerpSpeed(float lerpSpeed) { m_Spring.LerpSpeed = lerpSpeed; }

    void Adjust(const Data& data) { m_Spring.Adjust({data.Stiffness, 0}, {data.Damping, 0}); }
    void Reset() { m_Spring.Reset(); }
    // A distribution of 1 or less acts at once as a single push.
    void AddForce(Vector2 force, int distribution = 1) { m_Spring.AddForce({force, 0}, distribution); }
    void AddForce(const UI_SpringForce& force) { AddForce(force.Force, force.Distribution); }
    void AddDistributedForce(Vector2 force, int distribution) {
        m_Spring.AddDistributedForce({force, 0}, distribution);
    }

    void PhysicsStep() { m_Spring.PhysicsStep(); }
    void FrameStep();

private:
    Spring m_Spring;
    Ref<RectTransform> m_RectTransform;
};

} // namespace player
