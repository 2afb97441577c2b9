/*
 * Compares a random draw with _chance and switches the whole object to match.
 */
#include "game/dynamic_parts/random_awake_element.h"

#include "engine/core/random.h"

namespace game {

ENGINE_REGISTER(RandomAwakeElement)

void RandomAwakeElement::RegenerateActiveState() {
    _isActive = Random::Value() < _chance;
    GetObject().SetActive(_isActive);
}

} // namespace game
