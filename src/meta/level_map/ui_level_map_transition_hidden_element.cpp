/*
 * Follows the map view's transition event and sets the visibility of its views to the opposite of
 * the flag. Construct subscribes, and OnDestroy removes the same pair of object and method.
 */
#include "meta/level_map/ui_level_map_transition_hidden_element.h"

#include "meta/level_map/ui_locations_level_map_view.h"

namespace meta {

ENGINE_REGISTER(UILevelMapTransitionHiddenElement)

void UILevelMapTransitionHiddenElement::Construct(UILocationsLevelMapView& levelMapView) {
    _levelMapView = levelMapView;
    levelMapView.TransitionActiveStateChanged.Add(this,
                                                  &UILevelMapTransitionHiddenElement::OnTransitionActiveStateChanged);
}

void UILevelMapTransitionHiddenElement::OnDestroy() {
    // Without a view there is nothing to unsubscribe from.
    if (_levelMapView)
        _levelMapView->TransitionActiveStateChanged.Remove(
            this, &UILevelMapTransitionHiddenElement::OnTransitionActiveStateChanged);
}

} // namespace meta
