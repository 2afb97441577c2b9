/*
 * Runs a full-screen ad as routines over a card. Load waits and then sets the loaded flag, Show
 * uses that flag up and starts either the card or a failure, and both report back through Deliver.
 * While a card is up, the shared screen flag makes IsReady false for both formats.
 */
#include "platform/ads/full_screen_ads_stand_in.h"

#include "platform/stand_ins/stand_in_sheet.h"

namespace platform {

template <class... Arguments>
void FullScreenAdsStandIn::Deliver(Event<Arguments...>& event, const std::type_identity_t<Arguments>&... arguments) {
    if (Settings().ads.offMainThread) {
        // The arguments are copied into the task, because the routine that owns them may have
        // ended before the thread gets to it. The event is held by reference, so this object must
        // outlive the queue.
        _callbackThread.Post([&event, ... arguments = std::decay_t<Arguments>(arguments)] { event(arguments...); });
    } else {
        Guarded([&] { event(arguments...); });
    }
}

void FullScreenAdsStandIn::Load(const std::string& adUnitId) {
    Record("Load", Format());
    Routines::Start(LoadRoutine(adUnitId));
}

void FullScreenAdsStandIn::Show(const std::string& adUnitId, const std::string& placement) {
    Record("Show", Format(), {{"placement", placement}});
    // Worked out before the flag is cleared, since IsReady depends on it. The ad is spent even
    // when it can't be shown.
    const bool canShow = IsReady(adUnitId) && !Settings().ads.displayFails;
    _isLoaded = false;
    const AdInfo ad{adUnitId, "StandIn", "stand_in_card", Format(), placement, Settings().ads.revenue};
    Routines::Start(canShow ? ShowRoutine(ad) : FailToShow());
}

Routine FullScreenAdsStandIn::LoadRoutine(std::string adUnitId) {
    co_await RealSeconds(Settings().ads.delay);
    _isLoaded = !adUnitId.empty() && Settings().ads.fill && !Settings().offline;
    Deliver(_isLoaded ? Loaded : LoadFailed);
}

Routine FullScreenAdsStandIn::FailToShow() {
    co_await NextFrame();
    Deliver(DisplayFailed);
}

Routine FullScreenAdsStandIn::ShowRoutine(AdInfo ad) {
    _isScreenTaken = true;
    StandInSheet& card = StandInSheet::Open(_isRewarded ? "ui/stand_ins/rewarded_ad" : "ui/stand_ins/ad");
    card.PictureClicked.Add(this, [this] { Deliver(Clicked); });
    co_await NextFrame();

    const float timeScale = Time::Scale();
    Time::SetScale(0);
    Deliver(Displayed);
    Deliver(RevenuePaid, ad);

    const bool isWatched = co_await CountDown(card);
    if (isWatched && _isRewarded) Deliver(ReceivedReward);
    co_await card.WaitForAnswer();

    // The old scale comes back only if the clock is still stopped: 1 goes to 0 and back to 1, but
    // a 0.5 set meanwhile by other code stays.
    if (Time::Scale() == 0) Time::SetScale(timeScale);
    _isScreenTaken = false;
    Deliver(Hidden);
}

Task<bool> FullScreenAdsStandIn::CountDown(StandInSheet& card) {
    // With 3 seconds the card shows 3, 2, 1 and can then be accepted; with 0 it can be at once. An
    // answer during the count returns false, which costs the reward.
    for (int left = Settings().ads.seconds; left > 0; --left) {
        card.SetDetail(std::to_string(left));
        if (co_await WaitUntil([&card] { return card.IsAnswered(); }, 1)) co_return false;
    }
    card.SetDetail("");
    card.SetAcceptable(true);
    co_return true;
}

} // namespace platform
