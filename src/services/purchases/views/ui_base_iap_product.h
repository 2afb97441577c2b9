#pragma once

#include "services/purchases/product_id.h"
#include "services/purchases/views/ui_base_iap_widgets.h"

namespace engine {
class Button;
}

namespace services {

class IAPManager;

/// Something on a screen that can be bought.
class IIAPItem {
public:
    virtual const std::string& ProductId() const = 0;
    virtual const std::string& ProductType() const = 0;

protected:
    ~IIAPItem() = default;
};

/// Shows one product through its widgets. The screen that owns it starts the purchase.
class UIBaseIapProduct : public Component, public IIAPItem {
public:
    Event<IIAPItem&> ButtonClicked;

    const std::string& ProductId() const override { return _productId.Name(); }
    const std::string& ProductType() const override { return _productType; }
    void ChangeProductId(std::string productId) { _productId = services::ProductId(std::move(productId)); }
    /// From the catalog, then from the store if that has started.
    virtual void UpdateProductInfo(const IAPManager& manager);

protected:
    void OnButtonClicked() { ButtonClicked(*this); }

private:
    void Show(const IAPProductWrapper& product, const IAPPayoutsWrapper& payouts);

    services::ProductId _productId;
    std::string _productType;
    std::vector<Ref<UIBaseIapProductWidget>> _widgets;
    std::vector<Ref<UIBaseIapPayoutsWidget>> _payoutsWidgets;

    ENGINE_COMPONENT(UIBaseIapProduct, (Component, IIAPItem), (_productId, _productType, _widgets, _payoutsWidgets))
};

/// A product view with a buy button.
class UIIAPProduct : public UIBaseIapProduct {
protected:
    void OnCreate() override;

private:
    Ref<Button> _button;

    ENGINE_COMPONENT(UIIAPProduct, (UIBaseIapProduct), (_button))
};

} // namespace services
