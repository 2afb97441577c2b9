#pragma once

#include "platform/money/decimal.h"
#include "services/advertising/ad_type.h"

namespace services {

/// One paid impression.
struct AdRevenueData {
    std::string mediator;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    EAdType adFormat = EAdType::NONE;
    std::string placement;
    platform::Decimal revenue;
    std::string currency;
    /// The player's country code.
    std::string location;
};

/// What an adapter tells of one full-screen ad. Any of them may be empty; `completion` comes last.
struct AdCallbacks {
    Callback<> started;
    Callback<> clicked;
    Callback<> success;
    /// A rewarded ad was closed before its reward.
    Callback<> dismiss;
    Callback<> fail;
    Callback<> completion;
};

/// What an adapter tells of a banner.
struct BannerCallbacks {
    Callback<> loaded;
    Callback<> loadFailed;
    Callback<> clicked;
};

/// One ad network, as Advertisement drives it.
class IAdAdapter {
public:
    Event<> Initialized;
    Event<> RewardedLoaded;
    Event<> InterstitialLoaded;
    Event<const AdRevenueData&> AdRevenuePaid;

    virtual const std::string& Name() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsBannerAvailable() const = 0;

    /// Starts the network. Named apart from the container's Initialize, which an adapter may take part in as well.
    virtual void InitializeAdapter() = 0;
    virtual bool ShowInterstitial(const std::string& placement, AdCallbacks callbacks) = 0;
    virtual bool ShowRewarded(const std::string& placement, AdCallbacks callbacks) = 0;
    virtual bool ShowBanner(const std::string& placement, BannerCallbacks callbacks) = 0;
    virtual bool HideBanner() = 0;

protected:
    ~IAdAdapter() = default;
};

/// Keeps the callbacks of the latest show of each kind for the subclass to call.
class BaseAdAdapter : public Object, public IAdAdapter {
public:
    const std::string& Name() const override { return _name; }
    bool IsInitialized() const override { return _isInitialized; }

    bool ShowInterstitial(const std::string& placement, AdCallbacks callbacks) final;
    bool ShowRewarded(const std::string& placement, AdCallbacks callbacks) final;
    bool ShowBanner(const std::string& placement, BannerCallbacks callbacks) final;

protected:
    BaseAdAdapter(std::string name, std::string_view typeName) : _name(std::move(name)), _typeName(typeName) {}

    virtual bool ShowInterstitial(const std::string& placement) = 0;
    virtual bool ShowRewarded(const std::string& placement) = 0;
    virtual bool ShowBanner(const std::string& placement) = 0;

    // Copies, because a callback may begin the next show.
    AdCallbacks InterstitialCallbacks() const { return _interstitialCallbacks; }
    AdCallbacks RewardedCallbacks() const { return _rewardedCallbacks; }
    BannerCallbacks GetBannerCallbacks() const { return _bannerCallbacks; }

    void MarkAsInitialized();
    void LogInfo(std::string_view message) const;

private:
    std::string _name;
    std::string_view _typeName;
    bool _isInitialized = false;
    AdCallbacks _interstitialCallbacks;
    AdCallbacks _rewardedCallbacks;
    BannerCallbacks _bannerCallbacks;

    ENGINE_CLASS(BaseAdAdapter, (IAdAdapter))
};

/// Binds one adapter for Advertisement.
class BaseAdAdapterComponentInstaller : public ComponentInstaller {
    ENGINE_COMPONENT(BaseAdAdapterComponentInstaller, (ComponentInstaller), ())
};

} // namespace services
