#include "game/screens/game_ui_signals_listener.h"

#include "engine/ui/flow/signals.h"

namespace game {

void GameUISignalsListener::Initialize() {
    Signals::Stream("gameplay", "winviewshopclosed").Add(this, [this] { WinViewShopClosed(); });
    Signals::Stream("gameplay", "weaponrentofferclosed").Add(this, [this] { WeaponRentOfferClosed(); });
}

void GameUISignalsListener::Disconnect(std::string_view streamCategory, std::string_view streamName) {
    Signals::Stream(streamCategory, streamName).RemoveAll(this);
}

} // namespace game
