#pragma once

#include "services/advertising/ad_type.h"

namespace services {

class AdvertisementConfig;
class AdvertisementRemoteConfig;
class IAdAdapter;

/// The game's one way to ads: paced interstitials, rewarded videos, banners and the no-ads state. A placement names the
/// spot in the game. A callback is called exactly once, possibly before the request returns.
class Advertisement final : public Object, public IInitializable {
public:
    static constexpr std::string_view ADS_BOUGHT = "adsBought";

    Event<> Initialized;
    Event<> RewardedLoaded;
    Event<bool> NoAdsStateChanged;

    Advertisement(AdvertisementConfig& config, AdvertisementRemoteConfig& remoteConfig, IAdAdapter* adapter);

    void Initialize() override;

    bool IsInitialized() const { return _isInitialized; }
    bool IsAdapterAvailable() const;
    std::string AdapterName() const;
    bool IsInterstitialAvailable() const;
    bool IsRewardedAvailable() const;
    bool IsBannerAvailable() const;
    /// Stays true after HideBanner.
    bool IsBannerShown() const { return !_bannerPlacement.empty(); }
    bool IsAdvertisementEnabled() const { return IsAdapterAvailable() && !_isNoAdsBought; }
    bool IsNoAdsBought() const { return _isNoAdsBought; }
    bool IsAdPlaying() const { return _isAdPlaying; }

    /// Succeeds without an ad once no-ads is bought; fails when the pacing refuses or no ad is ready.
    bool TryShowInterstitial(const std::string& placement, int levelNum, Callback<bool> callback = {});
    /// The callback tells whether the reward is earned.
    bool TryShowRewardedVideo(const std::string& placement, Callback<bool> callback = {});

    // These two pass over the pacing, the skip switches and no-ads.
    bool ShowInterstitial(const std::string& placement, Callback<bool> callback = {});
    bool ShowRewardedVideo(const std::string& placement, Callback<bool> callback = {});

    void ShowBanner(const std::string& placement);
    void HideBanner();
    void SetNoAdsState(bool isNoAds);

private:
    void MarkAsInitialized();
    bool CanShowInterstitial(int levelNum);
    Callback<bool> BeginPacedShow(Callback<bool> callback);
    bool Show(EAdType type, const std::string& placement, Callback<bool> callback);

    AdvertisementConfig& _config;
    AdvertisementRemoteConfig& _remoteConfig;
    Ref<IAdAdapter> _currentAdapter;
    Ref<IAdAdapter> _currentBannerAd;
    std::string _bannerPlacement;
    /// Refused since the last ad that was watched.
    int _interstitialRequestsCount = 0;
    double _lastInterstitialShowingTimestamp = 0;
    bool _isInitialized = false;
    bool _isNoAdsBought = false;
    bool _isAdPlaying = false;
};

} // namespace services
