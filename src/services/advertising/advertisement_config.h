#pragma once

#include "services/advertising/ad_adapter.h"
#include "services/remote_configs/remote_config_storage_manager.h"

namespace services {

/// Which adapter serves the ads, and the testers' switches for skipping them.
class AdvertisementConfig final : public Asset {
public:
    Ref<BaseAdAdapterComponentInstaller> AdAdapter() const { return _adapterType; }
    bool IsSkipInterstitials() const { return _isSkipInterstitials; }
    bool IsSkipRewarded() const { return _isSkipRewarded; }
    void SetSkipInterstitials(bool isSkipping) { _isSkipInterstitials = isSkipping; }
    void SetSkipRewarded(bool isSkipping) { _isSkipRewarded = isSkipping; }

private:
    Template<BaseAdAdapterComponentInstaller> _adapterType;
    bool _isSkipInterstitials = false;
    bool _isSkipRewarded = false;

    ENGINE_ASSET(AdvertisementConfig, (Asset), (_adapterType, _isSkipInterstitials, _isSkipRewarded))
};

/// The pacing of interstitials.
class AdvertisementRemoteConfig final : public Object {
public:
    explicit AdvertisementRemoteConfig(Named<RemoteConfigStorageManager, "ads"> manager) : _manager(manager) {}

    int AdsInterstitialFirstShowAfterLevel() const;
    /// How many requests are refused between two ads.
    int InterstitialRequestsCount() const;
    /// In seconds.
    float CooldownAfterShowingAnyAd() const;

private:
    Ref<RemoteConfigStorageManager> _manager;
};

/// Binds Advertisement with its adapter, and a copy of the config that the developer tool may change.
class AdvertisementComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<AdvertisementConfig> _config;

    ENGINE_COMPONENT(AdvertisementComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace services
