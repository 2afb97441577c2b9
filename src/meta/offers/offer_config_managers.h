/*
 * Declares one manager per offer on top of a base that fixes the order of work: the subclass
 * creates the data, then the base completes it. The bundle managers pair an authored config with a
 * remote one, while the soft manager has the authored one alone. OffersConfigsManager picks among
 * them by Type.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/offers/offer_config_data.h"
#include "meta/offers/offers_configs_manager.h"

namespace meta {

class OfferConfig;
class OffersConfigs;

/// Starts an offer's settings from its authored config.
class BaseOfferConfigManager : public Object, public IOfferConfigManager {
public:
    const std::string& Type() const override;
    std::unique_ptr<OfferConfigData> GetOfferConfigData() const override;

protected:
    explicit BaseOfferConfigManager(const OfferConfig& localConfig) : _localConfig(localConfig) {}

    // Held by reference, so the configs asset must outlive the manager.
    const OfferConfig& _localConfig;

private:
    // Must return a non-null object, because GetOfferConfigData writes to it straight away.
    virtual std::unique_ptr<OfferConfigData> CreateOfferConfigData() const = 0;

    ENGINE_CLASS(BaseOfferConfigManager, (IOfferConfigManager))
};

class WeaponOfferConfigManager final : public BaseOfferConfigManager {
public:
    // Public so that the no-ads data can derive from it; its body stays in the source file, and
    // callers see just OfferConfigData.
    struct WeaponOfferConfigData;

    WeaponOfferConfigManager(const IWeaponOfferConfig& remoteConfig, const OffersConfigs& configs);

private:
    std::unique_ptr<OfferConfigData> CreateOfferConfigData() const override;

    // Read on each request and not in the constructor, so changed remote values are picked up.
    const IWeaponOfferConfig& _remoteConfig;

    ENGINE_CLASS(WeaponOfferConfigManager, (BaseOfferConfigManager))
};

class WeaponNoAdsOfferConfigManager final : public BaseOfferConfigManager {
public:
    struct WeaponNoAdsOfferConfigData;

    WeaponNoAdsOfferConfigManager(const IWeaponNoAdsOfferConfig& remoteConfig, const OffersConfigs& configs);

private:
    std::unique_ptr<OfferConfigData> CreateOfferConfigData() const override;

    const IWeaponNoAdsOfferConfig& _remoteConfig;

    ENGINE_CLASS(WeaponNoAdsOfferConfigManager, (BaseOfferConfigManager))
};

class SoftOfferConfigManager final : public BaseOfferConfigManager {
public:
    struct SoftOfferConfigData;

    explicit SoftOfferConfigManager(const OffersConfigs& configs);

private:
    std::unique_ptr<OfferConfigData> CreateOfferConfigData() const override;

    ENGINE_CLASS(SoftOfferConfigManager, (BaseOfferConfigManager))
};

} // namespace meta
