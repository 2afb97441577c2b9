#pragma once

#include "prelude.h"

namespace services {

/// The key and the ad units of the mediation service.
class ApplovinAdConfig final : public Asset {
public:
    /// As analytics know the adapter.
    const std::string& AdapterName() const { return _name; }
    const std::string& SdkKey() const { return _sdkKey; }
    const std::string& AndroidInterstitialAdUnitId() const { return _androidInterstitialAdUnitId; }
    const std::string& AndroidRewardedAdUnitId() const { return _androidRewardedAdUnitId; }
    const std::string& AndroidBannerAdUnitId() const { return _androidBannerAdUnitId; }
    bool IsAgeRestrictedUser() const { return _isAgeRestrictedUser; }

private:
    std::string _name;
    std::string _sdkKey;
    std::string _androidInterstitialAdUnitId;
    std::string _androidRewardedAdUnitId;
    std::string _androidBannerAdUnitId;
    bool _isAgeRestrictedUser = false;

    // The adapter reads none of these.
    std::string _iOSInterstitialAdUnitId;
    std::string _iOSRewardedAdUnitId;
    std::string _iOSBannerAdUnitId;
    Color _bannerBackgroundColor = Color::White;
    bool _isAlwaysShowCustomConsentDialog = false;
    bool _isShowMediationDebugger = false;

    ENGINE_ASSET(ApplovinAdConfig, (Asset),
                 (_name, _sdkKey, _androidInterstitialAdUnitId, _androidRewardedAdUnitId, _androidBannerAdUnitId,
                  _isAgeRestrictedUser, _iOSInterstitialAdUnitId, _iOSRewardedAdUnitId, _iOSBannerAdUnitId,
                  _bannerBackgroundColor, _isAlwaysShowCustomConsentDialog, _isShowMediationDebugger))
};

} // namespace services
