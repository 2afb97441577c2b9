#pragma once

#include "prelude.h"

namespace game {

/// The descendants of `parent` that are switched on, depth first.
std::vector<Ref<Transform>> WalkingPointsUnder(const Transform& parent);

} // namespace game
