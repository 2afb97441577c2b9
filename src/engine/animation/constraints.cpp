/*
 * Moves or turns an object in each late update to the weighted mean of its sources, and leaves it
 * alone when no living source has a weight above 0.
 */
#include "engine/animation/constraints.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(PositionConstraint)
ENGINE_REGISTER(RotationConstraint)

void PositionConstraint::OnLateUpdate() {
    const auto position = Mean<Vector3>([](const Transform& source) { return source.Position(); });
    if (position) GetTransform().SetPosition(*position);
}

void RotationConstraint::OnLateUpdate() {
    const auto rotation = Mean<Quaternion>([](const Transform& source) { return source.Rotation(); });
    if (rotation) GetTransform().SetRotation(*rotation);
}

} // namespace engine
