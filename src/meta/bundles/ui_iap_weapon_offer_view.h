#pragma once

#include <string>

#include "meta/offer_views/ui_offer_view.h"
#include "platform/billing/product.h"
#include "services/purchases/views/ui_base_iap_product.h"

namespace engine {
class Canvas;
}

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace services {
class IAPManager;
class IapRewardsController;
} // namespace services

namespace meta {

class ISkin;

class SkinState;
class SkinSystem;
class UIIapOfferCollectionView;
struct IWeaponNoAdsOfferConfig;
struct IWeaponOfferConfig;

/// The product widget of a bundle, with its buy button.
class UIIapBundleProduct final : public services::UIIAPProduct {
    ENGINE_COMPONENT(UIIapBundleProduct, (services::UIIAPProduct), ())
};

/// Sells a gun for real money, and then hands it over on the collect screen. The purchase's rewards do the granting.
class UIBaseIapWeaponOfferView : public UIOfferView {
public:
    /// The rewards controller is not kept: it grants the bundle by itself.
    void Construct(services::IAPManager& iapManager, services::IapRewardsController& rewardsController,
                   foundation::CurrenciesController& currencies, SkinSystem& skinSystem, SkinState& skinState);

    void ShowView(Callback<> closedCallback = {}) override;
    void CloseView() override;

protected:
    /// Read once, so that the screen sells what it shows.
    std::string _bundleId;

private:
    struct AnalyticsKeys {
        static constexpr std::string_view TYPE = "bundle";
    };

    void Initialize() override;
    void Deinitialize() override;
    void SetOfferEnabled(bool isEnabled) override;
    void OnBuyClicked();
    bool IsOwnPurchase(const platform::Product& product) const;
    void OnPurchaseStarted(const platform::Product& product, const std::string& placement);
    void OnPurchaseCompleted(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::EPurchaseFailureReason reason,
                          const std::string& placement);
    void HandOver(const platform::ProductDefinition& bundle);
    Routine ShowCollectionViewRoutine(Ref<ISkin> skin, bool hasNoAds);

    Ref<UIIapBundleProduct> _iapProduct;
    std::string _iapPlacement;
    Ref<Canvas> _mainViewCanvas;
    Ref<UIIapOfferCollectionView> _collectionView;

    Ref<services::IAPManager> _iapManager;
    Ref<SkinSystem> _skinSystem;
    Ref<SkinState> _skinState;
    Ref<foundation::CurrencyController> _softCurrencyController;
    RoutineHandle _showCollectionViewRoutine;
    /// A purchase that this screen asked for is under way. A deferred one outlasts the showing.
    bool _isButtonClicked = false;

    ENGINE_COMPONENT(UIBaseIapWeaponOfferView, (UIOfferView),
                     (_iapProduct, _iapPlacement, _mainViewCanvas, _collectionView))
};

class UIIapWeaponOfferView final : public UIBaseIapWeaponOfferView {
public:
    void Construct(const IWeaponOfferConfig& config);

    ENGINE_COMPONENT(UIIapWeaponOfferView, (UIBaseIapWeaponOfferView), ())
};

class UIIapWeaponNoAdsOfferView final : public UIBaseIapWeaponOfferView {
public:
    void Construct(const IWeaponNoAdsOfferConfig& config);

    ENGINE_COMPONENT(UIIapWeaponNoAdsOfferView, (UIBaseIapWeaponOfferView), ())
};

} // namespace meta
