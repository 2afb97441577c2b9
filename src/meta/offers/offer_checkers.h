#pragma once

#include "meta/offers/offer_available_state.h"

namespace game {
class ILevelsSystem;
}

namespace services {
class Advertisement;
class IAPManager;
} // namespace services

namespace meta {

class SkinState;
struct OfferConfigData;

/// Base of the conditions for making an offer.
class BaseOfferAvailableStateChecker : public Object, public IOfferAvailableStateChecker {};

/// The offer is switched on.
class EnabledOfferAvailableStateChecker final : public BaseOfferAvailableStateChecker {
public:
    bool IsAvailable(const OfferConfigData& data) const override;
};

/// There is a video to pay with.
class AdsOfferAvailableStateChecker final : public BaseOfferAvailableStateChecker {
public:
    explicit AdsOfferAvailableStateChecker(services::Advertisement& advertisement) : _advertisement(advertisement) {}
    bool IsAvailable(const OfferConfigData& data) const override;

private:
    services::Advertisement& _advertisement;
};

/// There are still ads to remove.
class NoAdsOfferAvailableStateChecker final : public BaseOfferAvailableStateChecker {
public:
    explicit NoAdsOfferAvailableStateChecker(services::Advertisement& advertisement) : _advertisement(advertisement) {}
    bool IsAvailable(const OfferConfigData& data) const override;

private:
    services::Advertisement& _advertisement;
};

/// The product can be bought, and the player owns neither it nor any skin in it.
class IapPurchaseOfferAvailableStateChecker final : public BaseOfferAvailableStateChecker {
public:
    IapPurchaseOfferAvailableStateChecker(services::IAPManager& iapManager, SkinState& skinState)
        : _iapManager(iapManager), _skinState(skinState) {}
    bool IsAvailable(const OfferConfigData& data) const override;

private:
    services::IAPManager& _iapManager;
    SkinState& _skinState;
};

/// The player does not own the skin.
class SkinOfferAvailableStateChecker final : public BaseOfferAvailableStateChecker {
public:
    explicit SkinOfferAvailableStateChecker(SkinState& skinState) : _skinState(skinState) {}
    bool IsAvailable(const OfferConfigData& data) const override;

private:
    SkinState& _skinState;
};

/// The player has come far enough.
class LevelOfferAvailableStateChecker final : public BaseOfferAvailableStateChecker {
public:
    explicit LevelOfferAvailableStateChecker(game::ILevelsSystem& levelsSystem) : _levelsSystem(levelsSystem) {}
    bool IsAvailable(const OfferConfigData& data) const override;

private:
    game::ILevelsSystem& _levelsSystem;
};

} // namespace meta
