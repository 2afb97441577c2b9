#pragma once

#include <string>

#include "prelude.h"

namespace services {
class RemoteConfigStorageManager;
}

namespace meta {

/// The remote values of an offer for real money, which is off until they switch it on.
class BundleOfferRemoteConfig : public Object {
public:
    bool IsEnabled() const;
    int StartShowAfterLevel() const;
    int ShowEveryNLevel() const;
    std::string BundleId() const;

protected:
    BundleOfferRemoteConfig(services::RemoteConfigStorageManager& storageManager, std::string keyPrefix)
        : _storageManager(storageManager), _keyPrefix(std::move(keyPrefix)) {}

private:
    services::RemoteConfigStorageManager& _storageManager;
    std::string _keyPrefix;
};

class WeaponOfferRemoteConfig final : public BundleOfferRemoteConfig {
public:
    explicit WeaponOfferRemoteConfig(Named<services::RemoteConfigStorageManager, "iap_weapon_offer"> manager)
        : BundleOfferRemoteConfig(*manager, "iap_weapon_offer_") {}
};

class WeaponNoAdsOfferRemoteConfig final : public BundleOfferRemoteConfig {
public:
    explicit WeaponNoAdsOfferRemoteConfig(Named<services::RemoteConfigStorageManager, "iap_weapon_noads_offer"> manager)
        : BundleOfferRemoteConfig(*manager, "iap_weapon_noads_offer_") {}
};

} // namespace meta
