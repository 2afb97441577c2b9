#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/layers.h"

namespace engine {

/// What configs/physics.json holds. All layers collide, except for the pairs in `ignore`.
class PhysicsSettings : public Asset {
public:
    /// None of `layers` collides with any of `with`, or sets off its triggers.
    struct IgnoredPairs {
        LayerMask layers;
        LayerMask with;

        ENGINE_RECORD(IgnoredPairs, (layers, with))
    };

    Vector3 gravity{0, -9.81f, 0};
    std::vector<IgnoredPairs> ignore;

    ENGINE_ASSET(PhysicsSettings, (Asset), (gravity, ignore))
};

} // namespace engine
