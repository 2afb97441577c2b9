#pragma once

#include <atomic>

#include "platform/ads/ad_mediation.h"
#include "services/advertising/ad_adapter.h"
#include "services/advertising/applovin_ad_config.h"

namespace foundation {
class ProjectRoutinesRunner;
}

namespace services {

class IConsentProvider;

/// Keeps one interstitial and one rewarded ad of the mediation service loaded, and shows them. The service may call
/// back on any thread: the adapter keeps its counts there, and passes on to the main thread all that reaches the game.
class ApplovinAdAdapter final : public BaseAdAdapter, public IInitializable, public IDisposable {
public:
    ApplovinAdAdapter(const ApplovinAdConfig& config, foundation::ProjectRoutinesRunner& routinesRunner,
                      IConsentProvider& consentProvider);

    void Initialize() override;
    void Dispose() override;

    bool IsInterstitialAvailable() const override;
    bool IsRewardedAvailable() const override;
    bool IsBannerAvailable() const override { return !_config.AndroidBannerAdUnitId().empty(); }
    void InitializeAdapter() override;
    bool HideBanner() override;

private:
    bool ShowInterstitial(const std::string& placement) override;
    bool ShowRewarded(const std::string& placement) override;
    bool ShowBanner(const std::string& placement) override;

    void CheckUserConsent();
    void OnSdkInitialized();
    void SetUpInterstitials();
    void SetUpRewardedAds();
    void LoadInterstitial();
    void LoadRewarded();

    using Load = void (ApplovinAdAdapter::*)();
    using Outcome = Callback<> AdCallbacks::*;
    /// Runs the step on the main thread at the dispatcher's next update, for as long as the adapter lives.
    void OnMainThread(std::function<void()> step);
    /// Call the show's outcome, if any, and its completion; then load the next ad.
    void EndInterstitial(Outcome outcome);
    void EndRewarded(Outcome outcome);
    void Reload(int attempt, Load load);
    Routine ReloadRoutine(int attempt, Load load);
    void OnRevenuePaid(const platform::AdInfo& ad);

    const ApplovinAdConfig& _config;
    foundation::ProjectRoutinesRunner& _routinesRunner;
    IConsentProvider& _consentProvider;
    platform::IAdMediation& _mediation = platform::IAdMediation::Instance();
    // Load failures in a row.
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    // Set on the service's thread, cleared on the main thread at each show.
    std::atomic<bool> _isRewarded = false;

    ENGINE_CLASS(ApplovinAdAdapter, (BaseAdAdapter))
};

/// Binds the ApplovinAdAdapter and its developer tool.
class ApplovinAdComponentInstaller final : public BaseAdAdapterComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<ApplovinAdConfig> _config;

    ENGINE_COMPONENT(ApplovinAdComponentInstaller, (BaseAdAdapterComponentInstaller), (_config))
};

} // namespace services
