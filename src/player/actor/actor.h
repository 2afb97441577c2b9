#pragma once

#include "prelude.h"

namespace player {

/// Marks an object as a character.
class Actor final : public Component {
    ENGINE_COMPONENT(Actor, (Component), ())
};

} // namespace player
