#include "game/screens/game_ui_config.h"

namespace game {

ENGINE_REGISTER(GameUIConfig)

} // namespace game
