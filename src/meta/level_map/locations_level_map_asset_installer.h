/*
 * Holds the authored inputs for the map's bindings: two view templates, their parent group and the
 * config to copy.
 */
#pragma once

#include <string>

#include "prelude.h"

namespace ui {
class UIBackgroundView;
}

namespace meta {

class LocationsLevelMapViewConfig;
class UILocationsLevelMapView;

/// Makes the map, and the location's picture behind other screens.
class LocationsLevelMapAssetInstaller final : public AssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    // Passed with both templates, so one value places the map and the background together.
    std::string _viewsParentGroup;
    Template<UILocationsLevelMapView> _levelMapViewTemplate;
    Template<ui::UIBackgroundView> _backgroundViewTemplate;
    Ref<LocationsLevelMapViewConfig> _locationsLevelMapViewConfig;

    ENGINE_ASSET(LocationsLevelMapAssetInstaller, (AssetInstaller),
                 (_viewsParentGroup, _levelMapViewTemplate, _backgroundViewTemplate, _locationsLevelMapViewConfig))
};

} // namespace meta
