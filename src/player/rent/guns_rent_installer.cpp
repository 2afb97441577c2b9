/*
 * Wires up the rent offer: the controller, the rules it reads and the view, which is built from
 * the template and parent group named in the config asset.
 */
#include "player/rent/guns_rent_installer.h"

#include "foundation/currency/currencies_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/offer_views/ui_weapon_rent_offer_view.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "player/rent/guns_rent_controller.h"
#include "services/advertising/advertisement.h"
#include "services/remote_configs/remote_config_storage_manager.h"

namespace player {

ENGINE_REGISTER(GunsRentControllerConfig)

void GunsRentControllerConfig::Validate() const { Require(_weaponRentOfferView, "_weaponRentOfferView is missing"); }

void GunsRentInstaller::InstallBindings(Container& container) {
    container.Bind<GunsRentController>().AsInterfacesAndSelf().Eager();
    // This binding supplies the controller's IWeaponsRentConfig. The config asset implements that
    // interface too, but is used here just for the view.
    container.Bind<WeaponsRentRemoteConfig>().AsInterfacesAndSelf();
    container.Bind<meta::UIWeaponRentOfferView>()
        .FromTemplate(_config.WeaponRentOfferView(), _config.ViewsParentGroup())
        .Eager();
}

} // namespace player
