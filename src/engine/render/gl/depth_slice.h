#pragma once

namespace engine {

/// The depth buffer is shared out so that what the player holds can never sink into the world.
enum class DepthSlice { Foreground, OverWorld, World };

} // namespace engine
