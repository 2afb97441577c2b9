/*
 * Binds the views config and three offer screens, each made from its own template under one shared
 * parent group.
 */
#include "meta/offer_views/ui_offers_views_component_installer.h"

#include "meta/bundles/ui_iap_weapon_offer_view.h"
#include "meta/offer_views/offers_views_configs.h"
#include "meta/offer_views/ui_soft_offer_view.h"

namespace meta {

ENGINE_REGISTER(UIOffersViewsComponentInstaller)

void UIOffersViewsComponentInstaller::InstallBindings(Container& container) {
    // UISoftOfferView::Construct takes this config, so it has to be bound for that screen to be
    // built.
    container.BindInstance(_viewsConfig);
    container.Bind<UIIapWeaponOfferView>().FromTemplate(_iapWeaponOfferViewTemplate, _viewsParentGroup).Eager();
    container.Bind<UIIapWeaponNoAdsOfferView>()
        .FromTemplate(_iapWeaponNoAdsOfferViewTemplate, _viewsParentGroup)
        .Eager();
    container.Bind<UISoftOfferView>().FromTemplate(_softOfferViewTemplate, _viewsParentGroup).Eager();
}

} // namespace meta
