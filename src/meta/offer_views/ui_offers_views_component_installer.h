/*
 * Holds the config asset, the parent group and the templates from which the offer screens are
 * bound.
 */
#pragma once

#include <string>

#include "prelude.h"

namespace meta {

class OffersViewsConfigs;
class UIIapWeaponNoAdsOfferView;
class UIIapWeaponOfferView;
class UISoftOfferView;

/// Makes the three offer screens that buttons and pop-ups open.
class UIOffersViewsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    // Also holds the short-of-cash screen's settings, though that screen is not bound here.
    Ref<OffersViewsConfigs> _viewsConfig;
    // One group name serves all three screens.
    std::string _viewsParentGroup;
    Template<UIIapWeaponOfferView> _iapWeaponOfferViewTemplate;
    Template<UIIapWeaponNoAdsOfferView> _iapWeaponNoAdsOfferViewTemplate;
    Template<UISoftOfferView> _softOfferViewTemplate;

    // A new screen needs its template listed here as well as a binding in InstallBindings.
    ENGINE_COMPONENT(UIOffersViewsComponentInstaller, (ComponentInstaller),
                     (_viewsConfig, _viewsParentGroup, _iapWeaponOfferViewTemplate, _iapWeaponNoAdsOfferViewTemplate,
                      _softOfferViewTemplate))
};

} // namespace meta
