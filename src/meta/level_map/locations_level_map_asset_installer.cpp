/*
 * Binds a copy of the map's config and makes the map and background views from templates in one
 * parent group.
 */
#include "meta/level_map/locations_level_map_asset_installer.h"

#include "meta/level_map/locations_level_map_configs.h"
#include "meta/level_map/ui_locations_level_map_view.h"
#include "ui/widgets/ui_background_view.h"

namespace meta {

ENGINE_REGISTER(LocationsLevelMapAssetInstaller)

void LocationsLevelMapAssetInstaller::InstallBindings(Container& container) {
    // The config is dereferenced here, so it has to be assigned before the bindings are installed.
    container.Bind<LocationsLevelMapViewConfig>().FromCopyOf(*_locationsLevelMapViewConfig);
    container.Bind<UILocationsLevelMapView>().FromTemplate(_levelMapViewTemplate, _viewsParentGroup).Eager();
    container.Bind<ui::UIBackgroundView>().FromTemplate(_backgroundViewTemplate, _viewsParentGroup).Eager();
}

} // namespace meta
