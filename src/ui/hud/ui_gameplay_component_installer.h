/*
 * Declares an installer whose data is a set of view templates and the name of the group they go
 * under. The views are only forward-declared, so including this header does not pull in theirs;
 * the source file includes them, where the bindings are made.
 */
#pragma once

#include "prelude.h"

namespace meta {
class UIOfferButtonsView;
class UIShortOfCashOfferView;
} // namespace meta

namespace ui {

class UIGameCrosshairView;
class UIGameShootingInfoView;
class UIGameSniperView;
class UIGameWeaponView;
class UIGameplayView;
class UIPlayerDamageIndicatorView;

/// Creates the views of the HUD.
class UIGameplayComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    // Defined in the source file, so it can be instantiated only there; InstallBindings is its one
    // user.
    template <class View>
    void BindTemplate(Container& container, const Template<View>& original) const;

    // Passed along with each template, so the views share one parent group.
    std::string _viewsParentGroup;
    Template<UIGameplayView> _gameplayViewTemplate;
    Template<UIGameShootingInfoView> _shootingInfoViewTemplate;
    Template<UIPlayerDamageIndicatorView> _damageIndicatorViewTemplate;
    Template<UIGameWeaponView> _weaponViewTemplate;
    Template<UIGameCrosshairView> _crosshairViewTemplate;
    Template<UIGameSniperView> _sniperViewTemplate;
    Template<meta::UIOfferButtonsView> _offerButtonsViewTemplate;
    Template<meta::UIShortOfCashOfferView> _shortOfCashOfferViewTemplate;

    ENGINE_COMPONENT(UIGameplayComponentInstaller, (ComponentInstaller),
                     (_viewsParentGroup, _gameplayViewTemplate, _shootingInfoViewTemplate, _damageIndicatorViewTemplate,
                      _weaponViewTemplate, _crosshairViewTemplate, _sniperViewTemplate, _offerButtonsViewTemplate,
                      _shortOfCashOfferViewTemplate))
};

} // namespace ui
