#pragma once

#include "services/purchases/iap_payouts_wrapper.h"
#include "services/purchases/iap_product_wrapper.h"

namespace services {

/// Shows a product's texts or price.
class UIBaseIapProductWidget : public Component {
public:
    virtual void TryUpdateProductInfo(const IAPProductWrapper& product) = 0;

    ENGINE_COMPONENT(UIBaseIapProductWidget, (Component), ())
};

/// Shows what a product grants.
class UIBaseIapPayoutsWidget : public Component {
public:
    virtual void TryUpdateProductInfo(const IAPPayoutsWrapper& payouts) = 0;

    ENGINE_COMPONENT(UIBaseIapPayoutsWidget, (Component), ())
};

/// Compares a product with the one whose price counts as that before the discount.
class UIBaseIapDiscountProductWidget : public Component {
public:
    virtual void TryUpdateProductInfo(const IAPProductWrapper& product, const IAPProductWrapper& discountedProduct) = 0;

    ENGINE_COMPONENT(UIBaseIapDiscountProductWidget, (Component), ())
};

} // namespace services
