/*
 * Reads a bundle's four settings from remote storage, under the key names that Keys supplies at
 * compile time. Nothing is kept between calls, so each getter gives the value storage has at that
 * moment. At static initialization both bundle id keys are also registered with the ProductId
 * resolver.
 */
#include "meta/offers/offer_remote_configs.h"

#include "services/purchases/product_id.h"
#include "services/remote_configs/remote_config_storage_manager.h"
#include "services/remote_configs/remote_configs_extensions.h"

namespace meta {

// The product of each bundle offer, which an empty text leaves unset.
[[maybe_unused]] static const bool WEAPON_OFFER_NAMES =
    ContentNames::Add(WeaponOfferRemoteConfigsKeys::BUNDLE_ID, &services::ProductId::Resolve) &&
    ContentNames::Add(WeaponNoAdsOfferRemoteConfigsKeys::BUNDLE_ID, &services::ProductId::Resolve);

template <class Config, class Keys>
bool BundleOfferRemoteConfig<Config, Keys>::IsEnabled() const {
    return services::RemoteConfigsExtensions::GetBool(_storageManager, Keys::IS_ENABLED, false);
}

template <class Config, class Keys>
int BundleOfferRemoteConfig<Config, Keys>::StartShowAfterLevel() const {
    // With the fallback of 0 the level condition holds from the very first level, so the switch
    // alone holds the offer back.
    return services::RemoteConfigsExtensions::GetInt(_storageManager, Keys::START_SHOW_AFTER_LEVEL, 0);
}

template <class Config, class Keys>
int BundleOfferRemoteConfig<Config, Keys>::ShowEveryNLevel() const {
    return services::RemoteConfigsExtensions::GetInt(_storageManager, Keys::SHOW_EVERY_N_LEVEL, 0);
}

template <class Config, class Keys>
std::string BundleOfferRemoteConfig<Config, Keys>::BundleId() const {
    return services::RemoteConfigsExtensions::GetString(_storageManager, Keys::BUNDLE_ID);
}

// The member bodies are in this source file, so each pair of Config and Keys must be instantiated
// here; a new pair without its line would fail to link.
template class BundleOfferRemoteConfig<IWeaponOfferConfig, WeaponOfferRemoteConfigsKeys>;
template class BundleOfferRemoteConfig<IWeaponNoAdsOfferConfig, WeaponNoAdsOfferRemoteConfigsKeys>;

} // namespace meta
