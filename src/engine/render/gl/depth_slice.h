#pragma once

#include <GLES3/gl3.h>

namespace engine {

/// The depth buffer is shared out so that what the player holds can never sink into the world.
enum class DepthSlice { Foreground, OverWorld, World };

inline void UseDepthSlice(DepthSlice slice) {
    constexpr float BOUNDARY = 0.0625f;
    glDepthRangef(slice == DepthSlice::Foreground ? 0 : BOUNDARY, slice == DepthSlice::World ? 1 : BOUNDARY);
}

} // namespace engine
