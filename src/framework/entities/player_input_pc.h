#pragma once

#include "framework/entities/player.h"

namespace framework {

/// The least desktop input: walking, using the held item, and K to die. The host supplies the rest.
class PlayerInput_PC final : public PlayerComponent {
    void OnUpdate() override;

    ENGINE_COMPONENT(PlayerInput_PC, (PlayerComponent), ())
};

} // namespace framework
