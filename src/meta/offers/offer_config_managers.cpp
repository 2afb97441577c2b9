/*
 * Builds a new settings object for an offer each time one is asked for. GetOfferConfigData lets
 * the subclass create the object, then adds the interval and expiry from the authored config. The
 * interfaces a data struct inherits decide its kind: the checkers find them with As, so adding or
 * removing a base changes which conditions the offer must meet.
 */
#include "meta/offers/offer_config_managers.h"

#include "meta/offers/offer_remote_configs.h"
#include "meta/offers/offers_configs.h"

namespace meta {

/// A bundle's values for real money: the remote ones, read when the data is made.
struct WeaponOfferConfigManager::WeaponOfferConfigData : OfferConfigData,
                                                         IIapOfferData,
                                                         ILevelOfferData,
                                                         IRepeatedOfferData {
    // A template because the two remote interfaces share no single base that has all four values.
    // They are copied here, so a later remote change shows only in the next object made.
    template <class Remote>
    explicit WeaponOfferConfigData(const Remote& remote)
        : OfferConfigData(remote.IsEnabled()),
          bundleId(remote.BundleId()),
          startShowAfterLevel(remote.StartShowAfterLevel()),
          showEveryNLevel(remote.ShowEveryNLevel()) {}

    std::string BundleId() const override { return bundleId; }
    int StartShowAfterLevel() const override { return startShowAfterLevel; }
    int ShowEveryNLevel() const override { return showEveryNLevel; }

    std::string bundleId;
    int startShowAfterLevel;
    int showEveryNLevel;
};

// The extra base is the whole difference: it makes the offer unavailable once the ads have been
// bought. The inherited template constructor accepts the other remote interface.
struct WeaponNoAdsOfferConfigManager::WeaponNoAdsOfferConfigData final
    : WeaponOfferConfigManager::WeaponOfferConfigData,
      INoAdsOfferData {
    using WeaponOfferConfigData::WeaponOfferConfigData;
};

// Being an IAdOfferData ties it to a rewarded video being available. It has no product and no
// pop-up spacing, so As gives null for IIapOfferData and IRepeatedOfferData.
struct SoftOfferConfigManager::SoftOfferConfigData final : OfferConfigData, ILevelOfferData, IAdOfferData {
    explicit SoftOfferConfigData(const OfferConfig& config)
        : OfferConfigData(config.IsEnabled()), startShowAfterLevel(config.StartShowAfterLevel()) {}

    int StartShowAfterLevel() const override { return startShowAfterLevel; }

    int startShowAfterLevel;
};

const std::string& BaseOfferConfigManager::Type() const { return _localConfig.Type(); }

std::unique_ptr<OfferConfigData> BaseOfferConfigManager::GetOfferConfigData() const {
    auto data = CreateOfferConfigData();
    // Both values are authored even for bundles whose other settings are remote. Only the soft
    // offer overrides Interval, so a bundle gets 0.
    data->RepeatTimeInterval = _localConfig.Interval();
    data->IsExpiriable = _localConfig.IsExpiriable();
    return data;
}

// The authored config supplies only the type, interval and expiry here; the switch, levels and
// product come from the remote one.
WeaponOfferConfigManager::WeaponOfferConfigManager(const IWeaponOfferConfig& remoteConfig, const OffersConfigs& configs)
    : BaseOfferConfigManager(configs.Weapon()), _remoteConfig(remoteConfig) {}

std::unique_ptr<OfferConfigData> WeaponOfferConfigManager::CreateOfferConfigData() const {
    return std::make_unique<WeaponOfferConfigData>(_remoteConfig);
}

WeaponNoAdsOfferConfigManager::WeaponNoAdsOfferConfigManager(const IWeaponNoAdsOfferConfig& remoteConfig,
                                                             const OffersConfigs& configs)
    : BaseOfferConfigManager(configs.WeaponNoAds()), _remoteConfig(remoteConfig) {}

std::unique_ptr<OfferConfigData> WeaponNoAdsOfferConfigManager::CreateOfferConfigData() const {
    return std::make_unique<WeaponNoAdsOfferConfigData>(_remoteConfig);
}

SoftOfferConfigManager::SoftOfferConfigManager(const OffersConfigs& configs) : BaseOfferConfigManager(configs.Soft()) {}

std::unique_ptr<OfferConfigData> SoftOfferConfigManager::CreateOfferConfigData() const {
    // All values are authored here, since this offer has no remote config.
    return std::make_unique<SoftOfferConfigData>(_localConfig);
}

} // namespace meta
