/*
 * Holds the settings of the mediation adapter as an asset with read-only access. The adapter keeps
 * a reference to it and asks for the values as it needs them: the key and the age flag when it
 * starts the SDK, the ad units at each load, check and show.
 */
#pragma once

#include "prelude.h"

namespace services {

/// The key and the ad units of the mediation service.
class ApplovinAdConfig final : public Asset {
public:
    /// As analytics know the adapter.
    const std::string& AdapterName() const { return _name; }
    // Passed to the SDK just before it is started.
    const std::string& SdkKey() const { return _sdkKey; }
    const std::string& AndroidInterstitialAdUnitId() const { return _androidInterstitialAdUnitId; }
    const std::string& AndroidRewardedAdUnitId() const { return _androidRewardedAdUnitId; }
    // When this is empty the adapter reports no banner as available, and Advertisement then
    // refuses to show one.
    const std::string& AndroidBannerAdUnitId() const { return _androidBannerAdUnitId; }
    // Read once per start of the SDK, so a later change has no effect on one already running.
    bool IsAgeRestrictedUser() const { return _isAgeRestrictedUser; }

    // The adapter reads none of these.
    const std::string& IOSInterstitialAdUnitId() const { return _iOSInterstitialAdUnitId; }
    const std::string& IOSRewardedAdUnitId() const { return _iOSRewardedAdUnitId; }
    const std::string& IOSBannerAdUnitId() const { return _iOSBannerAdUnitId; }
    Color BannerBackgroundColor() const { return _bannerBackgroundColor; }
    bool IsAlwaysShowCustomConsentDialog() const { return _isAlwaysShowCustomConsentDialog; }
    bool IsShowMediationDebugger() const { return _isShowMediationDebugger; }

private:
    // The fields are named again in ENGINE_ASSET below, so a field added, renamed or removed here
    // has to be changed there too.
    std::string _name;
    std::string _sdkKey;
    std::string _androidInterstitialAdUnitId;
    std::string _androidRewardedAdUnitId;
    std::string _androidBannerAdUnitId;
    bool _isAgeRestrictedUser = false;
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
