/*
 * Polls the desktop input each frame and writes it to the player's hub.
 */
#include "framework/entities/player_input_pc.h"

#include "engine/input/input.h"

namespace framework {

ENGINE_REGISTER(PlayerInput_PC)

void PlayerInput_PC::OnUpdate() {
    Player* player = GetPlayer();
    if (!player) return;
    // Zeroes both inputs, or the last values would stay on the hub through a pause or a locked
    // view.
    if (player->Pause.Active() || player->ViewLocked.Get()) {
        player->MoveInput.Set({});
        player->LookInput.Set({});
        return;
    }
    const Vector2 move(Input::Axis(EInputAxis::Horizontal), Input::Axis(EInputAxis::Vertical));
    player->MoveInput.Set(player->Aim.Active() && player->Prone.Active() ? Vector2(0) : move);
    if (Input::IsMouseHeld()) player->UseItem.Try(false, 0);
    // Ten times MAX_HEALTH.
    if (Input::WasKeyPressed(EKeyCode::K)) player->ChangeHealth.Try({.Delta = -1000});
}

} // namespace framework
