/*
 * Clears the alive flag before raising Disabled, so a nested call does nothing.
 */
#include "game/dynamic_parts/dynamic_part.h"

namespace game {

ENGINE_REGISTER(DynamicPart)

void DynamicPart::MarkAsCompleted() {
    if (std::exchange(_isAlive, false)) Disabled(*this);
}

} // namespace game
