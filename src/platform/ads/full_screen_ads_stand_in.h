#pragma once

#include "engine/system/worker_thread.h"
#include "platform/ads/ad_mediation.h"
#include "platform/stand_ins/stand_in.h"

namespace platform {

class StandInSheet;

/// Shows a card with a countdown in place of an ad, and stops the game's clock meanwhile as a real ad would.
class FullScreenAdsStandIn final : public StandIn, public IFullScreenAds {
public:
    /// The formats share `isScreenTaken`, since only one ad can be up, and the thread on which they call back when the
    /// settings say so.
    FullScreenAdsStandIn(bool isRewarded, bool& isScreenTaken, WorkerThread& callbackThread)
        : StandIn("Ads"), _isRewarded(isRewarded), _isScreenTaken(isScreenTaken), _callbackThread(callbackThread) {}

    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string&) const override { return _isLoaded && !_isScreenTaken; }
    void Show(const std::string& adUnitId, const std::string& placement) override;

private:
    std::string Format() const { return _isRewarded ? "REWARDED" : "INTER"; }
    Routine LoadRoutine(std::string adUnitId);
    Routine FailToShow();
    Routine ShowRoutine(AdInfo ad);
    Task<bool> CountDown(StandInSheet& card);
    /// Raises the event, or has the callback thread raise it later when the settings say so. The events are added to
    /// before the first delivery and never again, so the thread only reads them.
    template <class... Arguments>
    void Deliver(Event<Arguments...>& event, const std::type_identity_t<Arguments>&... arguments);

    bool _isRewarded;
    bool& _isScreenTaken;
    WorkerThread& _callbackThread;
    bool _isLoaded = false;
};

} // namespace platform
