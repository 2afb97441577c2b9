/*
 * Subscribes to streams in the "gameplay" category and raises a plain event when one of them
 * fires. Connect also notes each subscription in _signals under a "category/name" key, and Dispose
 * walks that map to undo them.
 */
#include "game/screens/game_ui_signals_listener.h"

#include "engine/ui/flow/signals.h"

namespace game {
namespace {

constexpr std::string_view GAMEPLAY = "gameplay";

// Splits at the first slash, which the key must contain: in "gameplay/winviewshopclosed" it is at
// 8, so the category is the first 8 characters and the name starts at 9.
Event<const Signal&>& StreamOf(const std::string& stream) {
    const size_t slash = stream.find('/');
    return Signals::Stream(std::string_view(stream).substr(0, slash), std::string_view(stream).substr(slash + 1));
}

} // namespace

void GameUISignalsListener::Initialize() {
    Connect(GAMEPLAY, "winviewshopclosed", &GameUISignalsListener::OnWinViewShopClosed);
    Connect(GAMEPLAY, "weaponrentofferclosed", &GameUISignalsListener::OnWeaponRentOfferClosed);
}

void GameUISignalsListener::Dispose() {
    for (const auto& [stream, receiver] : _signals) StreamOf(stream).Remove(this, receiver);
    _signals.clear();
}

void GameUISignalsListener::Connect(std::string_view streamCategory, std::string_view streamName, Receiver receiver) {
    Signals::Stream(streamCategory, streamName).Add(this, receiver);
    _signals.emplace(fmt::format("{}/{}", streamCategory, streamName), receiver);
}

void GameUISignalsListener::Disconnect(const std::string& stream, Receiver receiver) {
    StreamOf(stream).Remove(this, receiver);
    if (const auto found = _signals.find(stream); found != _signals.end() && found->second == receiver)
        _signals.erase(found);
}

} // namespace game
