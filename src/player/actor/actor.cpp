#include "player/actor/actor.h"

namespace player {

ENGINE_REGISTER(Actor)

} // namespace player
