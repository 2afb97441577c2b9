#pragma once

#include "platform/ads/ad_mediation.h"
#include "services/advertising/ad_adapter.h"
#include "services/advertising/applovin_ad_config.h"

namespace foundation {
class ProjectRoutinesRunner;
}

namespace services {

class IConsentProvider;

/// Keeps one interstitial and one rewarded ad of the mediation service loaded, and shows them.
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
    void EndInterstitial(Callback<> outcome);
    void EndRewarded(Callback<> outcome);
    Routine ReloadRoutine(int attempt, void (ApplovinAdAdapter::*load)());
    void OnRevenuePaid(const platform::AdInfo& ad);

    const ApplovinAdConfig& _config;
    foundation::ProjectRoutinesRunner& _routinesRunner;
    IConsentProvider& _consentProvider;
    platform::IAdMediation& _mediation = platform::IAdMediation::Instance();
    // Load failures in a row.
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    bool _isRewarded = false;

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
