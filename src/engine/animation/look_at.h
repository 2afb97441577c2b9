#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <array>
#include <string>

namespace engine {

class Transform;

/// Turns an animated figure's body, head and eyes towards a point. The eyes are optional.
struct LookAt {
    std::string body = "Chest";
    std::string head = "Head";
    std::string eyes;

    Vector3 position{0};
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    /// 0 may turn all the way round, 0.5 a right angle, 1 not at all.
    float clampWeight = 0.5f;

    /// Takes back the last turn, which would otherwise add up on nodes that no clip poses.
    void Undo();
    /// Adds to the present pose of the nodes under `figure`, which faces along its own z.
    void Apply(Transform& figure);

private:
    struct Turned {
        Ref<Transform> node;
        Quaternion before = Math::Identity;
    };

    std::array<Turned, 3> _turned;

    ENGINE_RECORD(LookAt, (body, head, eyes))
};

} // namespace engine
