/*
 * Takes ad requests from the game, paces them, hands them to the adapter and reports them to
 * analytics. The Try methods check the skip switches and wrap the caller's callback with the
 * pacing bookkeeping, then join the direct methods in Show. Show makes one AdShow, which the
 * adapter's callbacks share: they note results in it, and completion reports the final one and
 * answers the caller. The pacing state changes only when requests are refused or a paced show
 * succeeds.
 */
#include "services/advertising/advertisement.h"

#include "engine/system/preferences.h"
#include "services/advertising/ad_analytics.h"
#include "services/advertising/advertisement_config.h"

namespace services {

namespace {

void LogError(std::string_view message) { Log::Error("[services::Advertisement] {}", message); }

/// One full-screen ad, shared by the callbacks that the adapter gets.
struct AdShow {
    /// The first result is the one reported, so a click beats having watched.
    void Note(EAdAction result) {
        if (watchedResult == EAdAction::NONE) watchedResult = result;
        // Success is kept apart from the reported result: a click followed by a full watch reports
        // CLICKED, yet the caller still gets true.
        isSuccess |= result == EAdAction::WATCHED;
    }

    void Complete() {
        // The flag is set before anything is called, so a second completion, even one made from
        // inside the callback, does nothing.
        if (std::exchange(isCompleted, true)) return;
        AdAnalytics::TrackAdWatchedAnalytic(adapterName, type, watchedResult, placement);
        callback(isSuccess);
    }

    std::string adapterName;
    EAdType type;
    std::string placement;
    Callback<bool> callback;
    EAdAction watchedResult = EAdAction::NONE;
    bool isSuccess = false;
    bool isCompleted = false;
};

AdCallbacks CallbacksOf(const std::shared_ptr<AdShow>& show, Object* owner) {
    // The outer lambda borrows show and owner, but runs only within this function. The inner one
    // copies the shared pointer, which keeps the AdShow alive for as long as the adapter holds a
    // callback.
    const auto noting = [&](EAdAction result) { return Callback<>(owner, [show, result] { show->Note(result); }); };
    // Dismissal and failure both count as CANCELED. The started callback is left unset, since Show
    // reports the start itself.
    return {.clicked = noting(EAdAction::CLICKED),
            .success = noting(EAdAction::WATCHED),
            .dismiss = noting(EAdAction::CANCELED),
            .fail = noting(EAdAction::CANCELED),
            .completion = {owner, [show] { show->Complete(); }}};
}

} // namespace

Advertisement::Advertisement(AdvertisementConfig& config, AdvertisementRemoteConfig& remoteConfig, IAdAdapter* adapter)
    : _config(config), _remoteConfig(remoteConfig), _currentAdapter(adapter) {}

void Advertisement::Initialize() {
    // Read before the adapter is checked, so that the purchase is known even when no adapter
    // exists.
    _isNoAdsBought = Preferences::GetInt(ADS_BOUGHT) != 0;
    // Without an adapter the service still counts as initialized, so those waiting for the event
    // go on; the availability checks keep returning false.
    if (!_currentAdapter) return MarkAsInitialized();

    // The handlers are added before the adapter starts, so an adapter that finishes at once is not
    // missed.
    _currentAdapter->Initialized.Add(this, &Advertisement::MarkAsInitialized);
    _currentAdapter->RewardedLoaded.Add(this, [this] { RewardedLoaded(); });
    _currentAdapter->AdRevenuePaid.Add(this, &AdAnalytics::TrackAdvRevenue);
    _currentAdapter->InitializeAdapter();
}

bool Advertisement::IsAdapterAvailable() const { return _currentAdapter && _currentAdapter->IsInitialized(); }

std::string Advertisement::AdapterName() const { return _currentAdapter ? _currentAdapter->Name() : "unavailable"; }

bool Advertisement::IsInterstitialAvailable() const {
    return IsAdapterAvailable() && _currentAdapter->IsInterstitialAvailable();
}

bool Advertisement::IsRewardedAvailable() const {
    return IsAdapterAvailable() && _currentAdapter->IsRewardedAvailable();
}

bool Advertisement::IsBannerAvailable() const { return IsAdapterAvailable() && _currentAdapter->IsBannerAvailable(); }

bool Advertisement::TryShowInterstitial(const std::string& placement, int levelNum, Callback<bool> callback) {
    const bool isSkipped = _config.IsSkipInterstitials() || _isNoAdsBought;
    // CanShowInterstitial counts refused requests, so it is asked only when the ad is not skipped.
    // Past this point the request was either skipped, which answers true, or refused by the
    // pacing, which answers false.
    if (!isSkipped && CanShowInterstitial(levelNum))
        return ShowInterstitial(placement, BeginPacedShow(std::move(callback)));
    callback(isSkipped);
    return isSkipped;
}

bool Advertisement::TryShowRewardedVideo(const std::string& placement, Callback<bool> callback) {
    // Only the switch skips a rewarded video and grants its reward; bought no-ads does not.
    if (!_config.IsSkipRewarded()) return ShowRewardedVideo(placement, BeginPacedShow(std::move(callback)));
    callback(true);
    return true;
}

bool Advertisement::ShowInterstitial(const std::string& placement, Callback<bool> callback) {
    return Show(EAdType::INTERSTITIAL, placement, std::move(callback));
}

bool Advertisement::ShowRewardedVideo(const std::string& placement, Callback<bool> callback) {
    return Show(EAdType::REWARDED, placement, std::move(callback));
}

void Advertisement::ShowBanner(const std::string& placement) {
    if (_isNoAdsBought) return;
    if (!IsBannerAvailable()) return LogError("Cant show banner ad");
    // Takes down the banner already showing, if there is one, before the adapter shows the new
    // one.
    HideBanner();
    _currentBannerAd = _currentAdapter;
    _currentBannerAd->ShowBanner(placement, {});
    _bannerPlacement = placement;
}

void Advertisement::HideBanner() {
    // The reference is cleared before the call, so hiding twice reaches the adapter once.
    if (_currentBannerAd) std::exchange(_currentBannerAd, nullptr)->HideBanner();
}

void Advertisement::SetNoAdsState(bool isNoAds) {
    _isNoAdsBought = isNoAds;
    // Saved before the event is raised, so listeners that read the preference find the new state.
    Preferences::SetInt(ADS_BOUGHT, isNoAds);
    if (isNoAds) HideBanner();
    NoAdsStateChanged(isNoAds);
}

void Advertisement::MarkAsInitialized() {
    if (!std::exchange(_isInitialized, true)) Initialized();
}

bool Advertisement::CanShowInterstitial(int levelNum) {
    // Requests below the first level count as well. With a required count of 2, two requests are
    // refused and the third goes on to the cooldown, whose refusals are not counted. With a
    // cooldown of 30 and the last ad at 100, a request at 120 is refused and one at 130 passes.
    if (levelNum < _remoteConfig.AdsInterstitialFirstShowAfterLevel() ||
        _interstitialRequestsCount < _remoteConfig.InterstitialRequestsCount()) {
        ++_interstitialRequestsCount;
        return false;
    }
    // Written so that a cooldown that cannot be compared allows the ad.
    return !(Time::RealNow() - _lastInterstitialShowingTimestamp < _remoteConfig.CooldownAfterShowingAnyAd());
}

Callback<bool> Advertisement::BeginPacedShow(Callback<bool> callback) {
    // Set before the show is tried. It is cleared only by the callback below, so Show has to call
    // back on each of its paths, including failure.
    _isAdPlaying = true;
    const auto complete = [this, callback = std::move(callback)](bool isSuccess) {
        _isAdPlaying = false;
        // A watched rewarded video also restarts the cooldown and the count, as both Try methods
        // pass through here. A canceled ad leaves them as they were.
        if (isSuccess) {
            _lastInterstitialShowingTimestamp = Time::RealNow();
            _interstitialRequestsCount = 0;
        }
        callback(isSuccess);
    };
    return {this, complete};
}

bool Advertisement::Show(EAdType type, const std::string& placement, Callback<bool> callback) {
    const bool isRewarded = type == EAdType::REWARDED;
    if (!(isRewarded ? IsRewardedAvailable() : IsInterstitialAvailable())) {
        AdAnalytics::TrackAdAvailableAnalytic(AdapterName(), type, EAdAction::NOT_AVAILABLE, placement);
        LogError(isRewarded ? "Cant show rewarded ad" : "Can't show interstitial ad");
        callback(false);
        return false;
    }

    const auto show = std::make_shared<AdShow>(AdapterName(), type, placement, std::move(callback));
    const bool isShown = isRewarded ? _currentAdapter->ShowRewarded(placement, CallbacksOf(show, this))
                                    : _currentAdapter->ShowInterstitial(placement, CallbacksOf(show, this));
    // The adapter may already have called fail and completion before returning false. AdShow then
    // ignores this second round; otherwise it is what answers the caller.
    if (!isShown) {
        show->Note(EAdAction::CANCELED);
        show->Complete();
        return false;
    }
    // Availability is reported only once the adapter has accepted the show. The placement is read
    // from the AdShow's own copy, which holds even if a callback run during the call above changed
    // the caller's string.
    AdAnalytics::TrackAdAvailableAnalytic(AdapterName(), type, EAdAction::AVAILABLE, show->placement);
    AdAnalytics::TrackAdStartedAnalytic(AdapterName(), type, EAdAction::STARTED, show->placement);
    return true;
}

} // namespace services
