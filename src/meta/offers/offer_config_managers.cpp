#include "meta/offers/offer_config_managers.h"

#include "meta/offers/offer_remote_configs.h"
#include "meta/offers/offers_configs.h"

namespace meta {

namespace {

struct WeaponOfferConfigData : OfferConfigData, IIapOfferData, ILevelOfferData, IRepeatedOfferData {
    explicit WeaponOfferConfigData(const BundleOfferRemoteConfig& remote)
        : bundleId(remote.BundleId()),
          startShowAfterLevel(remote.StartShowAfterLevel()),
          showEveryNLevel(remote.ShowEveryNLevel()) {
        IsEnabled = remote.IsEnabled();
    }

    std::string BundleId() const override { return bundleId; }
    int StartShowAfterLevel() const override { return startShowAfterLevel; }
    int ShowEveryNLevel() const override { return showEveryNLevel; }

    std::string bundleId;
    int startShowAfterLevel;
    int showEveryNLevel;
};

struct WeaponNoAdsOfferConfigData final : WeaponOfferConfigData, INoAdsOfferData {
    using WeaponOfferConfigData::WeaponOfferConfigData;
};

struct SoftOfferConfigData final : OfferConfigData, ILevelOfferData, IAdOfferData {
    explicit SoftOfferConfigData(const OfferConfig& config) : startShowAfterLevel(config.StartShowAfterLevel()) {
        IsEnabled = config.IsEnabled();
    }

    int StartShowAfterLevel() const override { return startShowAfterLevel; }

    int startShowAfterLevel;
};

} // namespace

const std::string& BaseOfferConfigManager::Type() const { return _localConfig.Type(); }

std::unique_ptr<OfferConfigData> BaseOfferConfigManager::GetOfferConfigData() const {
    auto data = CreateOfferConfigData();
    data->RepeatTimeInterval = _localConfig.Interval();
    data->IsExpiriable = _localConfig.IsExpiriable();
    return data;
}

WeaponOfferConfigManager::WeaponOfferConfigManager(const WeaponOfferRemoteConfig& remoteConfig,
                                                   const OffersConfigs& configs)
    : BaseOfferConfigManager(configs.Weapon()), _remoteConfig(remoteConfig) {}

std::unique_ptr<OfferConfigData> WeaponOfferConfigManager::CreateOfferConfigData() const {
    return std::make_unique<WeaponOfferConfigData>(_remoteConfig);
}

WeaponNoAdsOfferConfigManager::WeaponNoAdsOfferConfigManager(const WeaponNoAdsOfferRemoteConfig& remoteConfig,
                                                             const OffersConfigs& configs)
    : BaseOfferConfigManager(configs.WeaponNoAds()), _remoteConfig(remoteConfig) {}

std::unique_ptr<OfferConfigData> WeaponNoAdsOfferConfigManager::CreateOfferConfigData() const {
    return std::make_unique<WeaponNoAdsOfferConfigData>(_remoteConfig);
}

SoftOfferConfigManager::SoftOfferConfigManager(const OffersConfigs& configs) : BaseOfferConfigManager(configs.Soft()) {}

std::unique_ptr<OfferConfigData> SoftOfferConfigManager::CreateOfferConfigData() const {
    return std::make_unique<SoftOfferConfigData>(_localConfig);
}

} // namespace meta
