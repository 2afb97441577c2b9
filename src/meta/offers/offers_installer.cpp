/*
 * Checks the authored offer assets and binds the offers feature into the container.
 * OfferAvailableState receives the checkers, and OffersConfigsManager the config managers, as
 * lists of an interface, so what is bound here decides what they work with. The bundle managers in
 * turn take their remote values through interfaces bound at the end.
 */
#include "meta/offers/offers_installer.h"

#include <algorithm>
#include <stdexcept>

#include "meta/offer_buttons/offer_buttons_controller.h"
#include "meta/offer_buttons/offer_buttons_factory.h"
#include "meta/offers/offer_available_state.h"
#include "meta/offers/offer_checkers.h"
#include "meta/offers/offer_config_managers.h"
#include "meta/offers/offer_remote_configs.h"
#include "meta/offers/offers_configs.h"
#include "meta/offers/offers_configs_manager.h"
#include "meta/offers/offers_flow_controller.h"

namespace meta {

namespace {

// The fold expression repeats the binding for each type in the list. All go under the same
// interface, which is how they come together in one vector.
template <class... Checkers>
void BindCheckers(Container& container) {
    (container.Bind<Checkers>().template As<IOfferAvailableStateChecker>().Eager(), ...);
}

} // namespace

ENGINE_REGISTER(OffersViewsFlowConfig)
ENGINE_REGISTER(OffersInstallerConfig)

const std::string& OffersViewsFlowConfig::GetFlowKey(std::string_view type) const {
    // Compares only the type of each entry; if a type is listed twice, the first entry wins.
    const auto found = std::ranges::find(_flowKeys, type, &OfferTypeFlowKey::_type);
    if (found != _flowKeys.end()) return found->_flowKey;
    throw std::invalid_argument(fmt::format("OffersViewsFlowConfig: no flow key exists for offer type {}", type));
}

void OffersInstallerConfig::Validate() const {
    // Each offer type must have a button template, so a missing one is reported at validation with
    // the offer's name.
    for (const OfferConfig* offer :
         {&_offersConfigs->Weapon(), &_offersConfigs->WeaponNoAds(), &_offersConfigs->Soft()}) {
        Require(_templatesConfig->TryGetTemplate(offer->Type()), "the offer " + offer->Type() + " needs a button");
    }
}

void OffersInstaller::InstallBindings(Container& container) {
    // The config managers take this asset in their constructors to pick out their own offer.
    container.BindInstance(_config.GetOffersConfigs());
    container.Bind<OfferAvailableState>().AsInterfacesAndSelf().Eager();
    container.Bind<OffersConfigsManager>().Eager();
    // The templates come from the installer's config and are handed over directly.
    container.Bind<OfferButtonsFactory>().With(_config.TemplatesConfig()).Eager();
    container.Bind<OfferButtonsDespawner>().Eager();
    container.Bind<OfferButtonsController>().AsInterfacesAndSelf().Eager();
    container.Bind<OffersFlowController>().AsInterfacesAndSelf().Eager();
    // A checker left out of this list is never asked, and offers that it would refuse then pass.
    BindCheckers<EnabledOfferAvailableStateChecker, AdsOfferAvailableStateChecker, NoAdsOfferAvailableStateChecker,
                 IapPurchaseOfferAvailableStateChecker, SkinOfferAvailableStateChecker,
                 LevelOfferAvailableStateChecker>(container);
    // Binding the interfaces too is what offers these to OffersConfigsManager; a new offer without
    // such a line would make its lookup throw.
    container.Bind<WeaponOfferConfigManager>().AsInterfacesAndSelf();
    container.Bind<WeaponNoAdsOfferConfigManager>().AsInterfacesAndSelf();
    container.Bind<SoftOfferConfigManager>().AsInterfacesAndSelf();
    // Bound by interface alone, which is the type the matching config manager asks for.
    container.Bind<WeaponOfferRemoteConfig>().As<IWeaponOfferConfig>();
    container.Bind<WeaponNoAdsOfferRemoteConfig>().As<IWeaponNoAdsOfferConfig>();
}

} // namespace meta
