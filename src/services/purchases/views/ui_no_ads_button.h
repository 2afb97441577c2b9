/*
 * Declares a button that follows its own purchase through a single flag, which a click raises and
 * the outcome lowers. The product and the widgets are set up as component fields, while the
 * purchase manager and the advertisement state arrive through injection.
 */
#pragma once

#include "services/purchases/iap_manager.h"
#include "services/purchases/product_id.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace services {

class Advertisement;

/// Sells the no-ads product, reports the purchases that it started itself, and goes away once that is owned.
class UINoAdsButton final : public Component {
public:
    // Has to run before OnEnable, which uses both references without testing them.
    void Construct(IAPManager& iapManager, Advertisement& advertisement);

    bool IsUserRequest() const { return _isClicked; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPurchaseButtonClicked();
    void OnAdsBoughtChanged(bool isBought);
    void OnPurchaseStarted(const Product& product, const std::string& placement);
    void OnPurchaseCompleted(const Product& product, const std::string& placement);
    void OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason, const std::string& placement);
    // The id alone is not enough, as another view may sell the same product; without a click here
    // the purchase is not this button's.
    bool IsOwnPurchase(const Product& product) const {
        return _isClicked && product.definition.id == _productId.Name();
    }

    ProductId _productId;
    Ref<Button> _button;
    Ref<CanvasGroup> _canvasGroup;
    Ref<IAPManager> _iapManager;
    Ref<Advertisement> _advertisement;
    bool _isClicked = false;

    ENGINE_COMPONENT(UINoAdsButton, (Component), (_productId, _button, _canvasGroup))
};

} // namespace services
