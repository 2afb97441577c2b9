/*
 * One template serves both bundle offers: Config is the interface that the config managers read,
 * and Keys names the remote values. The two concrete classes add no behaviour; they choose that
 * pair and the storage manager to read from. A further bundle would need its own interface, keys
 * and class.
 */
#pragma once

#include "meta/offers/offer_config_data.h"
#include "prelude.h"

namespace services {
class RemoteConfigStorageManager;
}

namespace meta {

/// The remote values of an offer for real money, which is off until they switch it on. `Keys` names them.
template <class Config, class Keys>
class BundleOfferRemoteConfig : public Object, public Config {
public:
    // These override functions that Config inherits from the separate offer interfaces, so a
    // Config must have all four.
    bool IsEnabled() const override;
    int StartShowAfterLevel() const override;
    int ShowEveryNLevel() const override;
    std::string BundleId() const override;

protected:
    explicit BundleOfferRemoteConfig(services::RemoteConfigStorageManager& storageManager)
        : _storageManager(storageManager) {}

private:
    // Not owned: the manager must outlive this object.
    services::RemoteConfigStorageManager& _storageManager;
};

// Passed as a type and never instantiated here. The template looks the constants up by member
// name, so both key structs must spell all four alike.
struct WeaponOfferRemoteConfigsKeys {
    static constexpr const char* IS_ENABLED = "iap_weapon_offer_is_enabled";
    static constexpr const char* START_SHOW_AFTER_LEVEL = "iap_weapon_offer_start_show_after_level";
    static constexpr const char* SHOW_EVERY_N_LEVEL = "iap_weapon_offer_show_every_n_level";
    static constexpr const char* BUNDLE_ID = "iap_weapon_offer_bundle_id";
};

// Same members as the struct above but different texts, so the two bundles can be switched and
// tuned separately.
struct WeaponNoAdsOfferRemoteConfigsKeys {
    static constexpr const char* IS_ENABLED = "iap_weapon_noads_offer_is_enabled";
    static constexpr const char* START_SHOW_AFTER_LEVEL = "iap_weapon_noads_offer_start_show_after_level";
    static constexpr const char* SHOW_EVERY_N_LEVEL = "iap_weapon_noads_offer_show_every_n_level";
    static constexpr const char* BUNDLE_ID = "iap_weapon_noads_offer_bundle_id";
};

// The name in the Named parameter selects the storage manager, and it is also the prefix of this
// offer's keys.
class WeaponOfferRemoteConfig final : public BundleOfferRemoteConfig<IWeaponOfferConfig, WeaponOfferRemoteConfigsKeys> {
public:
    using RemoteConfigsKeys = WeaponOfferRemoteConfigsKeys;

    explicit WeaponOfferRemoteConfig(Named<services::RemoteConfigStorageManager, "iap_weapon_offer"> manager)
        : BundleOfferRemoteConfig(*manager) {}
};

// Uses a storage manager of its own, apart from the one for the plain weapon bundle.
class WeaponNoAdsOfferRemoteConfig final
    : public BundleOfferRemoteConfig<IWeaponNoAdsOfferConfig, WeaponNoAdsOfferRemoteConfigsKeys> {
public:
    using RemoteConfigsKeys = WeaponNoAdsOfferRemoteConfigsKeys;

    explicit WeaponNoAdsOfferRemoteConfig(Named<services::RemoteConfigStorageManager, "iap_weapon_noads_offer"> manager)
        : BundleOfferRemoteConfig(*manager) {}
};

} // namespace meta
