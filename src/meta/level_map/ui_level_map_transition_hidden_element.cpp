#include "meta/level_map/ui_level_map_transition_hidden_element.h"

#include "meta/level_map/ui_locations_level_map_view.h"

namespace meta {

ENGINE_REGISTER(UILevelMapTransitionHiddenElement)

void UILevelMapTransitionHiddenElement::Construct(UILocationsLevelMapView& levelMapView) {
    levelMapView.TransitionActiveStateChanged.Add(this, [this](bool isActive) { SetViewsVisible(!isActive); });
}

} // namespace meta
