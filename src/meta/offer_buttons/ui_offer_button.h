/*
 * A pooled menu button that carries its offer type, which Setup must set before Type is read.
 */
#pragma once

#include <string>

#include "prelude.h"

namespace engine {
class Button;
}

namespace meta {

/// The menu button of one offer.
class UIOfferButton final : public Component {
public:
    Event<UIOfferButton&> Clicked;

    void Setup(std::string type);
    const std::string& Type() const { return _offerType; }
    // Switches the _container object, which is set separately from this component.
    void SetActive(bool isActive) { _container->SetActive(isActive); }
    void SetInteractable(bool isInteractable);

private:
    void OnCreate() override;

    Ref<Button> _button;
    Ref<GameObject> _container;
    // Empty until the first Setup, and replaced at each reuse.
    std::string _offerType;

    ENGINE_COMPONENT(UIOfferButton, (Component), (_button, _container))
};

} // namespace meta
