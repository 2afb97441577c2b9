/*
 * Fills a view's widgets in up to two passes, from the catalog and then from the store, so that
 * the later values replace the earlier ones.
 */
#include "services/purchases/views/ui_base_iap_product.h"

#include "engine/ui/widgets/button.h"
#include "services/purchases/iap_manager.h"

namespace services {

ENGINE_REGISTER(UIIAPProduct)

void UIBaseIapProduct::UpdateProductInfo(const IAPManager& manager) {
    if (const ProductCatalogItem* item = manager.TryGetProductCatalogItem(_productId)) {
        Show(IAPProductWrapper(*item), IAPPayoutsWrapper(*item));
    }
    // Until the store has started, the catalog's values stay on the widgets.
    if (!manager.IsInitialized()) return;
    // A product that is not found here keeps its catalog values.
    if (const Product* product = manager.TryGetProduct(_productId)) {
        Show(IAPProductWrapper(*product), IAPPayoutsWrapper(*product));
    }
}

void UIBaseIapProduct::Show(const IAPProductWrapper& product, const IAPPayoutsWrapper& payouts) {
    for (const auto& widget : _widgets) widget->TryUpdateProductInfo(product);
    for (const auto& widget : _payoutsWidgets) widget->TryUpdateProductInfo(payouts);
}

void UIIAPProduct::OnCreate() { _button->Clicked.Add(this, &UIIAPProduct::OnButtonClicked); }

} // namespace services
