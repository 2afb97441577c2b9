#pragma once

#include "bot/marksman.h"
#include "bot/shopper.h"

namespace playtest {

/// Plays the game from launch onwards. It may look at the world, but acts only by touches.
class Bot {
public:
    explicit Bot(unsigned seed = 1, bool spendsMoney = true) : _marksman(seed), _spendsMoney(spendsMoney) {}

    /// Feeds the touches of the coming frame.
    void Act();
    /// The same, but it stays in the menu once it is there.
    void ActUntilMenu();
    void Rest() { _marksman.LiftFinger(); }

private:
    bool IsTimeToTap();
    bool FollowTutorial();
    bool Shop();
    void MoveOn();

    Marksman _marksman;
    Shopper _shopper;
    bool _spendsMoney;
    double _nextTap = 0;
};

} // namespace playtest
