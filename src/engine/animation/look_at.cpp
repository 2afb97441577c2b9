/*
 * Apply adds a look-at turn to the present pose, noting each node's local rotation first; Undo
 * restores those notes and has to run before the next Apply overwrites them.
 */
#include "engine/animation/look_at.h"

#include "engine/scene/transform.h"

namespace engine {

void LookAt::Undo() {
    for (Turned& turned : _turned) {
        if (turned.node) std::exchange(turned.node, nullptr)->SetLocalRotation(turned.before);
    }
}

void LookAt::Apply(Transform& figure) {
    Transform* headNode = weight > 0 ? figure.Find(head) : nullptr;
    if (!headNode) return;
    const Vector3 forward = figure.Forward();
    // With clampWeight 0.75 the aim leaves the figure's forward by at most 45 degrees.
    const float maxDegrees = 180 * (1 - Math::Clamp01(clampWeight));
    const Vector3 aim = Math::RotateTowards(forward, position - headNode->Position(), maxDegrees);
    const Quaternion wholeTurn = Math::LookRotation(aim, figure.Up()) * Math::Inverse(figure.Rotation());

    // Each node turns by its weight's share of what those that carry it have left to do.
    float done = 0;
    auto turned = _turned.begin();
    const auto turn = [&](Transform* node, float nodeWeight) {
        if (!node) return;
        *turned++ = {node, node->LocalRotation()};
        // Body 0.5 and head 1 give shares of 0.5 each, so a head carried by the body makes the
        // whole turn; a missing body leaves it all to the head.
        const float share = (1 - done) * Math::Clamp01(nodeWeight);
        node->SetRotation(Math::Slerp(Math::Identity, wholeTurn, share * Math::Clamp01(weight)) * node->Rotation());
        done += share;
    };
    turn(figure.Find(body), bodyWeight);
    turn(headNode, headWeight);
    turn(eyes.empty() ? nullptr : figure.Find(eyes), eyesWeight);
}

} // namespace engine
