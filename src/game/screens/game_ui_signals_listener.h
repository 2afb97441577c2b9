#pragma once

#include "prelude.h"

namespace game {

/// Turns the signals that the flow graph sends back into events.
class GameUISignalsListener final : public Object, public IInitializable {
public:
    Event<> WinViewShopClosed;
    Event<> WeaponRentOfferClosed;

    void Initialize() override;
    void Disconnect(std::string_view streamCategory, std::string_view streamName);
};

} // namespace game
