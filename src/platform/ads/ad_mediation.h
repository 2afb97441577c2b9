#pragma once

#include "prelude.h"

namespace platform {

/// One impression.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string adFormat;
    std::string placement;
    /// In dollars.
    double revenue;
};

/// The ads of one full-screen format. Its events are raised in order and never inside a call, on any thread; its calls
/// are made on the main thread.
class IFullScreenAds {
public:
    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Displayed;
    Event<> DisplayFailed;
    Event<const AdInfo&> RevenuePaid;
    Event<> Clicked;
    /// For a rewarded ad that has run to its end, before Hidden.
    Event<> ReceivedReward;
    Event<> Hidden;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    /// Uses the loaded ad up.
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;

protected:
    ~IFullScreenAds() = default;
};

/// The ad-mediation service.
class IAdMediation {
public:
    static IAdMediation& Instance();

    /// Raised on the main thread; never when the start fails.
    Event<> SdkInitialized;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void InitializeSdk() = 0;
    virtual std::string CountryCode() const = 0;

    virtual IFullScreenAds& Interstitials() = 0;
    virtual IFullScreenAds& RewardedAds() = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;

protected:
    ~IAdMediation() = default;
};

} // namespace platform
