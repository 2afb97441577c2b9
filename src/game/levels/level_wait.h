#pragma once

#include "engine/assets/bounded.h"

namespace game {

/// The bounds of an authored wait within a level, in seconds.
struct LevelWaitBounds {
    static constexpr float LEAST = 0;
    static constexpr float MOST = 30;
    static constexpr std::string_view NAME = "a wait of a level in seconds";
    static constexpr std::string_view REASON =
        "no wait of a level ends by itself, and the longest that a level needs is 9 s, the walk to a far checkpoint, "
        "so that more than half a minute holds the player facing zombies that do not come";
};

/// A wait that holds the player until it ends, such as a checkpoint's or a spawner's.
using LevelWait = engine::Bounded<LevelWaitBounds>;

} // namespace game
