/*
 * Checks that the listener turns two gameplay signals into its own events, only between Initialize
 * and Dispose.
 */
#include "game/screens/game_ui_signals_listener.h"
#include "engine/ui/flow/signals.h"

using namespace game;

TEST(GameUISignalsListenerTest, RaisesItsEventsFromInitialiseUntilDispose) {
    GameUISignalsListener listener;
    int shopClosed = 0;
    int rentClosed = 0;
    listener.WinViewShopClosed.Add(&listener, [&] { ++shopClosed; });
    listener.WeaponRentOfferClosed.Add(&listener, [&] { ++rentClosed; });

    listener.Initialize();
    Signals::Send("gameplay", "winviewshopclosed");
    // Sent once with a value and once without; either form raises the event, hence the 2 below.
    Signals::Send("gameplay", "weaponrentofferclosed", true);
    Signals::Send("gameplay", "weaponrentofferclosed");
    EXPECT_EQ(shopClosed, 1);
    EXPECT_EQ(rentClosed, 2);

    listener.Dispose();
    Signals::Send("gameplay", "winviewshopclosed");
    Signals::Send("gameplay", "weaponrentofferclosed");
    EXPECT_EQ(shopClosed, 1);
    EXPECT_EQ(rentClosed, 2);
    // Unchanged counts could also come from ignored signals; this shows that the subscription
    // itself is gone.
    EXPECT_FALSE(Signals::Stream("gameplay", "winviewshopclosed").HasSubscribers());
}
