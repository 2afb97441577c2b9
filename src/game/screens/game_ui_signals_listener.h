#pragma once

#include <map>
#include <string>

#include "prelude.h"

namespace game {

/// Turns the signals that the flow graph sends back into events.
class GameUISignalsListener final : public Object, public IInitializable, public IDisposable {
public:
    using Receiver = void (GameUISignalsListener::*)();

    Event<> WinViewShopClosed;
    Event<> WeaponRentOfferClosed;

    void Initialize() override;
    void Dispose() override;
    /// Takes one receiver off a "category/name" stream.
    void Disconnect(const std::string& stream, Receiver receiver);

private:
    void Connect(std::string_view streamCategory, std::string_view streamName, Receiver receiver);
    void OnWinViewShopClosed() { WinViewShopClosed(); }
    void OnWeaponRentOfferClosed() { WeaponRentOfferClosed(); }

    std::map<std::string, Receiver> _signals;
};

} // namespace game
