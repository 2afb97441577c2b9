#pragma once

#include "ui/widgets/ui_base_hidden_element.h"

namespace meta {

class UILocationsLevelMapView;

/// Hides its objects while the map slides to a new location.
class UILevelMapTransitionHiddenElement final : public ui::UIBaseHiddenElement {
public:
    void Construct(UILocationsLevelMapView& levelMapView);

private:
    void OnDestroy() override;
    void OnTransitionActiveStateChanged(bool isTransitionActive) { SetViewsVisible(!isTransitionActive); }

    Ref<UILocationsLevelMapView> _levelMapView;

    ENGINE_COMPONENT(UILevelMapTransitionHiddenElement, (ui::UIBaseHiddenElement), ())
};

} // namespace meta
