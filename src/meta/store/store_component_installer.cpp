/*
 * Sets up the store through two bindings of Store. The outer one resolves from a sub-container,
 * and Bind fills that container with the Store itself, the item factory and despawner, the asset
 * loader, the seen marker, the config and the view, so these can be injected with one another
 * without being bound in the outer container.
 */
#include "meta/store/store_component_installer.h"

#include "meta/store/store.h"
#include "meta/store/store_items_assets_loader.h"
#include "meta/store/store_items_factory.h"
#include "meta/store/ui_store_view.h"

namespace meta {

ENGINE_REGISTER(StoreComponentInstaller)

void StoreComponentInstaller::InstallBindings(Container& container) {
    container.Bind<Store>().FromSubContainer([this](Container& store) { Bind(store); }).Eager();
}

void StoreComponentInstaller::Bind(Container& container) {
    container.Bind<Store>().Eager();
    container.Bind<StoreItemsFactory>().Eager();
    container.Bind<StoreItemsDespawner>().Eager();
    container.Bind<StoreItemsAssetsLoader>().AsInterfacesAndSelf().Eager();
    container.Bind<SkinSeenStateSetter>().AsInterfacesAndSelf().Eager();
    container.BindInstance(_config);
    container.Bind<UIStoreView>().FromTemplate(_viewTemplate, _viewsParentGroup).Eager();
}

} // namespace meta
