/*
 * Sums frame times while the game is active and shows them, leaving the final time on the label
 * until the next run resets it.
 */
#include "devtools/labels/ui_timer.h"

#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "game/flow/game_controller.h"

namespace devtools {

ENGINE_REGISTER(UITimer)

void UITimer::Construct(game::GameController& gameController) { _gameController = gameController; }

void UITimer::OnCreate() { _gameController->GameActiveChanged.Add(this, &UITimer::OnGameActiveChanged); }

void UITimer::OnUpdate() {
    if (!_isActive) return;
    _startTime += Time::Delta();
    UpdateText();
}

void UITimer::OnGameActiveChanged(bool isActive) {
    if (isActive) _startTime = 0;
    UpdateText();
    _isActive = isActive;
}

// Two decimals: 12.5 seconds read 12.50 s.
void UITimer::UpdateText() { _text->SetText(ToFixed(_startTime, 2) + SECONDS_STRING); }

} // namespace devtools
