/*
 * Ties offer types to the grids that hold their buttons, and follows the showing and hiding of one
 * UIView.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/views/ui_view_events_handler.h"
#include "meta/offers/offer_type.h"
#include "prelude.h"

namespace engine {
class UIView;
}

namespace meta {

class OfferButtonsController;
class OfferButtonsFactory;
class UIOfferButton;

/// The part of the menu in which offer buttons appear.
class UIOfferButtonsView final : public Component {
public:
    struct TypeContainer {
        OfferType _offerType;
        Ref<Transform> _containerGrid;

        ENGINE_RECORD(TypeContainer, (_offerType, _containerGrid))
    };

    void Construct(OfferButtonsFactory& factory, OfferButtonsController& controller);

private:
    void OnCreate() override;
    void OnSpawned(UIOfferButton& button);

    Ref<UIView> _view;
    // Where a type is listed twice, its buttons go to the first entry's grid.
    std::vector<TypeContainer> _buttonsContainers;
    Ref<OfferButtonsController> _offerButtonsController;
    // Names taken from _buttonsContainers in OnCreate, not stored with the component.
    std::vector<std::string> _offerTypes;

    // Optional because it is built from *_view, which is first used in OnCreate.
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIOfferButtonsView, (Component), (_view, _buttonsContainers))
};

} // namespace meta
