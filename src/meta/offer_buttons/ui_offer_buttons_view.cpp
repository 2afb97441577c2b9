/*
 * Asks the controller to show or hide this view's offer types as the menu view starts showing or
 * hiding. Buttons come back through the factory's Spawned event, and each is placed under the grid
 * listed for its type.
 */
#include "meta/offer_buttons/ui_offer_buttons_view.h"

#include <algorithm>

#include "engine/ui/views/ui_view.h"
#include "meta/offer_buttons/offer_buttons_controller.h"
#include "meta/offer_buttons/offer_buttons_factory.h"
#include "meta/offer_buttons/ui_offer_button.h"

namespace meta {

ENGINE_REGISTER(UIOfferButtonsView)

void UIOfferButtonsView::Construct(OfferButtonsFactory& factory, OfferButtonsController& controller) {
    _offerButtonsController = controller;
    factory.Spawned.Add(this, &UIOfferButtonsView::OnSpawned);
}

void UIOfferButtonsView::OnCreate() {
    // The names are gathered once, so the controller gets the same list at each show and hide.
    for (const TypeContainer& container : _buttonsContainers) _offerTypes.push_back(container._offerType.Name());
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, [this] { _offerButtonsController->ShowButtons(_offerTypes); });
    _viewEventsHandler->HideStarted.Add(this, [this] { _offerButtonsController->HideButtons(_offerTypes); });
}

void UIOfferButtonsView::OnSpawned(UIOfferButton& button) {
    const auto found = std::ranges::find(_buttonsContainers, button.Type(),
                                         [](const TypeContainer& container) { return container._offerType.Name(); });
    // A button of a type not listed here keeps its present parent.
    if (found == _buttonsContainers.end()) return;
    button.GetTransform().SetParent(found->_containerGrid, EKeep::LocalPose);
    // A reused button may already sit in this grid, so it is moved behind its siblings to keep
    // spawn order.
    button.GetTransform().SetAsLastSibling();
}

} // namespace meta
