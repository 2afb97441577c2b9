/*
 * Registers the views of the HUD in the container, each from its own template and all under one
 * parent group. A new view needs a template field, its place in the component's field list, a line
 * in InstallBindings and a check in Validate.
 */
#include "ui/hud/ui_gameplay_component_installer.h"

#include "meta/offer_buttons/ui_offer_buttons_view.h"
#include "meta/offer_views/ui_short_of_cash_offer_view.h"
#include "ui/hud/ui_game_crosshair_view.h"
#include "ui/hud/ui_game_shooting_info_view.h"
#include "ui/hud/ui_game_sniper_view.h"
#include "ui/hud/ui_game_weapon_view.h"
#include "ui/hud/ui_gameplay_view.h"
#include "ui/hud/ui_player_damage_indicator_view.h"

namespace ui {

ENGINE_REGISTER(UIGameplayComponentInstaller)

template <class View>
void UIGameplayComponentInstaller::BindTemplate(Container& container, const Template<View>& original) const {
    // Each view can be reached by its own type and by its interfaces. Eager creation matters for a
    // view that nothing else asks for: it would otherwise not appear or subscribe to its events.
    container.Bind<View>().AsInterfacesAndSelf().FromTemplate(original, _viewsParentGroup).Eager();
}

void UIGameplayComponentInstaller::InstallBindings(Container& container) {
    BindTemplate(container, _gameplayViewTemplate);
    BindTemplate(container, _shootingInfoViewTemplate);
    BindTemplate(container, _damageIndicatorViewTemplate);
    BindTemplate(container, _weaponViewTemplate);
    BindTemplate(container, _crosshairViewTemplate);
    BindTemplate(container, _sniperViewTemplate);
    BindTemplate(container, _offerButtonsViewTemplate);
    BindTemplate(container, _shortOfCashOfferViewTemplate);
}

void UIGameplayComponentInstaller::Validate() const {
    // Each template is required whatever the level, so even the sniper view must be set for a game
    // session that has no sniper level.
    Require(_gameplayViewTemplate && _shootingInfoViewTemplate && _damageIndicatorViewTemplate && _weaponViewTemplate &&
                _crosshairViewTemplate && _sniperViewTemplate && _offerButtonsViewTemplate &&
                _shortOfCashOfferViewTemplate,
            "a view's template is missing");
}

} // namespace ui
