#pragma once

#include "services/purchases/views/ui_base_iap_product.h"

namespace services {

/// A product view that also shows another product's price as the one before the discount.
class UIBaseIapDiscountedProduct : public UIBaseIapProduct {
public:
    void ChangeDiscountedProductId(std::string productId) {
        _discountedProductId = services::ProductId(std::move(productId));
    }
    void UpdateProductInfo(const IAPManager& manager) override;

private:
    template <class Source>
    void ShowDiscount(const Source* product, const Source* discountedProduct);

    services::ProductId _discountedProductId;
    std::vector<Ref<UIBaseIapDiscountProductWidget>> _discountedWidgets;

    ENGINE_COMPONENT(UIBaseIapDiscountedProduct, (UIBaseIapProduct), (_discountedProductId, _discountedWidgets))
};

/// A discounted product view with a buy button.
class UIIAPDiscountedProduct : public UIBaseIapDiscountedProduct {
protected:
    void OnCreate() override;

private:
    Ref<Button> _button;

    ENGINE_COMPONENT(UIIAPDiscountedProduct, (UIBaseIapDiscountedProduct), (_button))
};

} // namespace services
