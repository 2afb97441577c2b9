/*
 * Connects the game's ad interface to the mediation service. InitializeAdapter passes on the
 * privacy settings and the key and starts the SDK; once that is up, the event handlers are added
 * and the first ads requested. From then on each ad runs in a circle: load, show, end, load again,
 * with a growing wait after a failed load. The service's events may come on another thread, so
 * show callbacks, loaded events and reloads are queued for the main thread.
 */
#include "services/advertising/applovin_ad_adapter.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/main_thread_dispatcher.h"
#include "engine/system/application.h"
#include "foundation/routines/routines_runner.h"
#include "services/advertising/advertisement_dev_tools.h"
#include "services/consent/consent_provider.h"

namespace services {

ENGINE_REGISTER(ApplovinAdConfig)
ENGINE_REGISTER(ApplovinAdComponentInstaller)

namespace {

// Ignores letter case, so "INTER" gives INTERSTITIAL. A format not listed here gives NONE, and its
// revenue is still reported.
EAdType AdTypeOf(std::string_view format) {
    const std::string name = ToLower(format);
    if (name == "inter" || name == "interstitial") return EAdType::INTERSTITIAL;
    if (name == "rewarded") return EAdType::REWARDED;
    return name == "banner" ? EAdType::BANNER : EAdType::NONE;
}

} // namespace

ApplovinAdAdapter::ApplovinAdAdapter(const ApplovinAdConfig& config, foundation::ProjectRoutinesRunner& routinesRunner,
                                     IConsentProvider& consentProvider)
    : BaseAdAdapter(config.AdapterName(), "services::ApplovinAdAdapter"),
      _config(config),
      _routinesRunner(routinesRunner),
      _consentProvider(consentProvider) {}

void ApplovinAdAdapter::Initialize() {
    // Listens for later changes, then checks at once for a decision made before this point.
    _consentProvider.UserConsentChanged.Add(this, &ApplovinAdAdapter::CheckUserConsent);
    CheckUserConsent();
}

void ApplovinAdAdapter::Dispose() { _consentProvider.UserConsentChanged.RemoveAll(this); }

bool ApplovinAdAdapter::IsInterstitialAvailable() const {
    return _mediation.Interstitials().IsReady(_config.AndroidInterstitialAdUnitId());
}

bool ApplovinAdAdapter::IsRewardedAvailable() const {
    return _mediation.RewardedAds().IsReady(_config.AndroidRewardedAdUnitId());
}

void ApplovinAdAdapter::InitializeAdapter() {
    // Subscribed before the SDK starts, so its initialized event is not missed. The age flag and
    // any known consent are also set ahead of InitializeSdk, so that the SDK starts with them.
    _mediation.SdkInitialized.Add(this, &ApplovinAdAdapter::OnSdkInitialized);
    _mediation.SetIsAgeRestrictedUser(_config.IsAgeRestrictedUser());
    CheckUserConsent();
    _mediation.SetSdkKey(_config.SdkKey());
    _mediation.InitializeSdk();
}

bool ApplovinAdAdapter::ShowInterstitial(const std::string& placement) {
    if (IsInterstitialAvailable()) {
        _mediation.Interstitials().Show(_config.AndroidInterstitialAdUnitId(), placement);
        LogInfo("Interstitial is ready");
        return true;
    }
    // An ad that is not ready still ends its show: failure and completion are called before false
    // is returned. The caller has to bear being told twice, as AdShow does by completing only
    // once.
    const AdCallbacks callbacks = InterstitialCallbacks();
    callbacks.fail();
    callbacks.completion();
    LogInfo("Interstitial is not ready");
    return false;
}

bool ApplovinAdAdapter::ShowRewarded(const std::string& placement) {
    // Cleared before the show starts, so that a reward from an earlier video cannot count for this
    // one.
    _isRewarded = false;
    if (IsRewardedAvailable()) {
        _mediation.RewardedAds().Show(_config.AndroidRewardedAdUnitId(), placement);
        LogInfo("Rewarded is ready");
        return true;
    }
    LogInfo("Rewarded is not ready");
    const AdCallbacks callbacks = RewardedCallbacks();
    callbacks.fail();
    callbacks.completion();
    return false;
}

bool ApplovinAdAdapter::ShowBanner(const std::string& placement) {
    // An empty placement is not passed on, so one set earlier for this ad unit is left as it was.
    if (!placement.empty()) _mediation.SetBannerPlacement(_config.AndroidBannerAdUnitId(), placement);
    _mediation.ShowBanner(_config.AndroidBannerAdUnitId());
    return true;
}

bool ApplovinAdAdapter::HideBanner() {
    _mediation.HideBanner(_config.AndroidBannerAdUnitId());
    return true;
}

void ApplovinAdAdapter::CheckUserConsent() {
    // While the user has not decided, nothing is sent, so the lack of an answer is not passed on
    // as a refusal.
    if (_consentProvider.HasUserConsentDecision()) _mediation.SetHasUserConsent(_consentProvider.HasUserConsent());
}

void ApplovinAdAdapter::OnSdkInitialized() {
    // The handlers are added before the first load of each kind, so that its result is not missed.
    // This method adds them without removing any, so it should run once.
    SetUpInterstitials();
    LoadInterstitial();
    SetUpRewardedAds();
    LoadRewarded();
    MarkAsInitialized();
    CheckUserConsent();
}

void ApplovinAdAdapter::SetUpInterstitials() {
    platform::IFullScreenAds& ads = _mediation.Interstitials();
    // The count of failures goes back to 0 at once, while the event that reaches the game waits
    // for the main thread.
    ads.Loaded.Add(this, [this] {
        LogInfo("Interstitial loaded");
        _interstitialRetryAttempt = 0;
        OnMainThread([this] { InterstitialLoaded(); });
    });
    ads.LoadFailed.Add(this, [this] {
        LogInfo("Interstitial failed to load");
        // The count is raised before it is passed on, so the first failure arrives as attempt 1.
        Reload(++_interstitialRetryAttempt, &ApplovinAdAdapter::LoadInterstitial);
    });
    ads.Displayed.Add(this, [this] {
        LogInfo("Interstitial started");
        OnMainThread([this] { InterstitialCallbacks().started(); });
    });
    ads.Clicked.Add(this, [this] {
        LogInfo("Interstitial clicked");
        OnMainThread([this] { InterstitialCallbacks().clicked(); });
    });
    ads.DisplayFailed.Add(this, [this] { EndInterstitial(&AdCallbacks::fail); });
    // Closing an interstitial counts as success, since there is no reward to earn. A rewarded
    // video has to ask _isRewarded instead.
    ads.Hidden.Add(this, [this] { EndInterstitial(&AdCallbacks::success); });
    ads.RevenuePaid.Add(this, &ApplovinAdAdapter::OnRevenuePaid);
}

void ApplovinAdAdapter::SetUpRewardedAds() {
    platform::IFullScreenAds& ads = _mediation.RewardedAds();
    ads.Loaded.Add(this, [this] {
        LogInfo("Rewarded loaded");
        _rewardedRetryAttempt = 0;
        OnMainThread([this] { RewardedLoaded(); });
    });
    ads.LoadFailed.Add(this, [this] {
        LogInfo("Fail to load Rewarded");
        Reload(++_rewardedRetryAttempt, &ApplovinAdAdapter::LoadRewarded);
    });
    ads.Displayed.Add(this, [this] {
        LogInfo("Rewarded started");
        OnMainThread([this] { RewardedCallbacks().started(); });
    });
    ads.Clicked.Add(this, [this] {
        LogInfo("Rewarded clicked");
        OnMainThread([this] { RewardedCallbacks().clicked(); });
    });
    ads.ReceivedReward.Add(this, [this] {
        LogInfo("Rewarded Received Reward");
        _isRewarded = true;
    });
    ads.DisplayFailed.Add(this, [this] {
        LogInfo("Failed to display Rewarded");
        // No outcome is called here, only completion. An AdShow that has noted nothing then
        // reports NONE and answers false.
        EndRewarded(nullptr);
    });
    ads.Hidden.Add(this, [this] {
        LogInfo("Rewarded dismissed");
        // The outcome is chosen now and not in the queued step, so a new show that clears
        // _isRewarded in the meantime cannot change it.
        EndRewarded(_isRewarded ? &AdCallbacks::success : &AdCallbacks::dismiss);
    });
    ads.RevenuePaid.Add(this, &ApplovinAdAdapter::OnRevenuePaid);
}

void ApplovinAdAdapter::LoadInterstitial() { _mediation.Interstitials().Load(_config.AndroidInterstitialAdUnitId()); }

void ApplovinAdAdapter::LoadRewarded() {
    _mediation.RewardedAds().Load(_config.AndroidRewardedAdUnitId());
    LogInfo("Try to load Rewarded");
}

void ApplovinAdAdapter::OnMainThread(std::function<void()> step) {
    // The callback is tied to this adapter, so the steps may capture this without keeping the
    // adapter alive.
    MainThreadDispatcher::Dispatch(Callback<>(this, std::move(step)));
}

// The next ad is requested in a step of its own, so that a callback that throws cannot leave the game without one.
void ApplovinAdAdapter::EndInterstitial(Outcome outcome) {
    OnMainThread([this, outcome] {
        // A copy is held, so the outcome and the completion belong to the same show even if the
        // outcome's callback starts another one.
        const AdCallbacks callbacks = InterstitialCallbacks();
        (callbacks.*outcome)();
        callbacks.completion();
    });
    OnMainThread([this] { LoadInterstitial(); });
}

void ApplovinAdAdapter::EndRewarded(Outcome outcome) {
    OnMainThread([this, outcome] {
        const AdCallbacks callbacks = RewardedCallbacks();
        // A null outcome means that only the completion is called.
        if (outcome) (callbacks.*outcome)();
        callbacks.completion();
    });
    OnMainThread([this] { LoadRewarded(); });
}

// The wait runs on the project's routine host, which only the main thread may touch.
void ApplovinAdAdapter::Reload(int attempt, Load load) {
    OnMainThread([this, attempt, load] { _routinesRunner.StartRoutine(ReloadRoutine(attempt, load)); });
}

Routine ApplovinAdAdapter::ReloadRoutine(int attempt, Load load) {
    // The wait is 2 to the power of attempt, in seconds: 2 after the first failure, then 4, 8 and
    // 16. A successful load sets the count back, so the next failure waits 2 seconds again.
    co_await Seconds(std::ldexp(1.0f, attempt));
    (this->*load)();
}

// The report goes on to the analytics and the saved revenue sums, which belong to the main thread. Told there, it goes
// at once, ahead of the show callbacks queued before it.
void ApplovinAdAdapter::OnRevenuePaid(const platform::AdInfo& ad) {
    // The ad's data is captured by value, because the queued report may run after the service's
    // reference has gone. The country code is read only when the report runs.
    const auto report = [this, ad] {
        AdRevenuePaid({.mediator = "AppLovin",
                       .adUnitIdentifier = ad.adUnitIdentifier,
                       .networkName = ad.networkName,
                       .networkPlacement = ad.networkPlacement,
                       .adFormat = AdTypeOf(ad.adFormat),
                       .placement = ad.placement,
                       .revenue = platform::Decimal::FromDouble(ad.revenue),
                       .currency = "USD",
                       .location = _mediation.CountryCode()});
    };
    if (Application::IsMainThread()) {
        report();
    } else {
        OnMainThread(report);
    }
}

void ApplovinAdComponentInstaller::InstallBindings(Container& container) {
    // Hands this installer's config to the adapter, which keeps a reference to it and reads the ad
    // units from it at each use.
    container.Bind<ApplovinAdAdapter>().AsInterfacesAndSelf().With(_config);
    container.Bind<ApplovinAdAdapterDevTool>().AsInterfacesAndSelf().Eager();
}

} // namespace services
