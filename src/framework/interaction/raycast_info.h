#pragma once

#include "prelude.h"

namespace engine {
class Collider;
} // namespace engine

namespace framework {

class InteractiveObject;

/// What the player is looking at.
struct RaycastInfo {
    Ref<engine::Collider> Collider;
    Ref<framework::InteractiveObject> InteractiveObject;
    /// As it was when the look began.
    bool IsInteractive = false;

    bool operator==(const RaycastInfo&) const = default;
};

} // namespace framework
