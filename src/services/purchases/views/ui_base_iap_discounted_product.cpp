/*
 * Hands the discount widgets a pair of products, the one sold and the one it is compared with,
 * once the base class has filled its own widgets.
 */
#include "services/purchases/views/ui_base_iap_discounted_product.h"

#include "engine/ui/widgets/button.h"
#include "services/purchases/iap_manager.h"

namespace services {

ENGINE_REGISTER(UIIAPDiscountedProduct)

template <class Source>
void UIBaseIapDiscountedProduct::ShowDiscount(const Source* product, const Source* discountedProduct) {
    // A comparison needs both products, so if either is missing the widgets keep what they last
    // showed.
    if (!product || !discountedProduct) return;
    const IAPProductWrapper sold(*product);
    const IAPProductWrapper compared(*discountedProduct);
    for (const auto& widget : _discountedWidgets) widget->TryUpdateProductInfo(sold, compared);
}

void UIBaseIapDiscountedProduct::UpdateProductInfo(const IAPManager& manager) {
    UIBaseIapProduct::UpdateProductInfo(manager);
    ShowDiscount(manager.TryGetProductCatalogItem(ProductId()), manager.TryGetProductCatalogItem(_discountedProductId));
    // Both products come from the store here, as both came from the catalog above, so one pair
    // never mixes the two sources.
    if (manager.IsInitialized())
        ShowDiscount(manager.TryGetProduct(ProductId()), manager.TryGetProduct(_discountedProductId));
}

void UIIAPDiscountedProduct::OnCreate() { _button->Clicked.Add(this, &UIIAPDiscountedProduct::OnButtonClicked); }

} // namespace services
