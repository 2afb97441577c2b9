#pragma once

#include "prelude.h"

#include "platform/billing/product.h"

namespace engine {
class Text;
} // namespace engine

namespace services {
class IapRewardsController;
} // namespace services

namespace ui {

/// Tells the player over every screen, for a while, that a purchase could not be delivered and what becomes of it.
class UIPurchaseFaultNotice final : public Component {
public:
    void Construct(services::IapRewardsController& rewardsController);

    void Validate() const override;

private:
    void OnCreate() override { _notice->SetActive(false); }
    void OnUpdate() override;
    void Show(const platform::ProductCatalogItem& item);

    Ref<GameObject> _notice;
    Ref<Text> _text;
    /// `{}` stands for the product's title.
    std::string _message =
        "{} could not be delivered. The store keeps your order, to deliver it later or to refund it.";
    float _seconds = 6;

    float _shownFor = 0;

    ENGINE_COMPONENT(UIPurchaseFaultNotice, (Component), (_notice, _text, _message, _seconds))
};

} // namespace ui
