#pragma once

#include <string>

#include "prelude.h"
#include "services/purchases/product_id.h"

namespace meta {

/// The authored settings of one offer.
class OfferConfig : public Asset {
public:
    void Validate() const override { Require(!_type.empty(), "an offer needs a type"); }

    /// The same text names the offer's screen, its button, the button's place and its pop-up.
    const std::string& Type() const { return _type; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsExpiriable() const { return _isExpiriable; }
    int StartShowAfterLevel() const { return _startShowAfterLevel; }
    int ShowEveryNLevel() const { return _showEveryNLevel; }
    /// Seconds before its button appears.
    virtual float Interval() const { return 0; }

private:
    std::string _type;
    bool _isEnabled = false;
    bool _isExpiriable = false;
    int _startShowAfterLevel = 0;
    int _showEveryNLevel = 0;

    ENGINE_ASSET(OfferConfig, (Asset), (_type, _isEnabled, _isExpiriable, _startShowAfterLevel, _showEveryNLevel))
};

/// A gun for real money. Remote values stand in for its switch, its levels and its product.
class WeaponOfferConfig : public OfferConfig {
public:
    const std::string& BundleId() const { return _bundleId.Name(); }

private:
    services::ProductId _bundleId;

    ENGINE_ASSET(WeaponOfferConfig, (OfferConfig), (_bundleId))
};

/// The same, with the ads removed too.
class WeaponNoAdsOfferConfig final : public WeaponOfferConfig {
    ENGINE_ASSET(WeaponNoAdsOfferConfig, (WeaponOfferConfig), ())
};

/// Money for a video.
class SoftOfferConfig final : public OfferConfig {
public:
    float Interval() const override { return _interval; }

private:
    float _interval = 30;

    ENGINE_ASSET(SoftOfferConfig, (OfferConfig), (_interval))
};

/// The three offers.
class OffersConfigs final : public Asset {
public:
    void Validate() const override;

    const OfferConfig& Weapon() const { return *_weaponOfferConfig; }
    const OfferConfig& WeaponNoAds() const { return *_weaponNoAdsOfferConfig; }
    const OfferConfig& Soft() const { return *_softOfferConfig; }

private:
    Ref<WeaponOfferConfig> _weaponOfferConfig;
    Ref<WeaponNoAdsOfferConfig> _weaponNoAdsOfferConfig;
    Ref<SoftOfferConfig> _softOfferConfig;

    ENGINE_ASSET(OffersConfigs, (Asset), (_weaponOfferConfig, _weaponNoAdsOfferConfig, _softOfferConfig))
};

} // namespace meta
