#pragma once

#include "bot/game_probe.h"

namespace meta {
class WeaponSkin;
}

namespace playtest {

/// Spends what the bot has earned: on the newest gun that it can afford, else on upgrades. It never watches a video.
class Shopper {
public:
    /// Feeds a tap or a swipe; false when there is nothing to do here.
    bool Act();
    /// Carries a swipe on; false when there is none.
    bool ContinueSwipe();

private:
    bool BuyInStore(meta::WeaponSkin& wish);

    std::optional<Vector2> _finger;
    float _swipeDirection = 0;
    int _swipeFramesLeft = 0;
};

} // namespace playtest
