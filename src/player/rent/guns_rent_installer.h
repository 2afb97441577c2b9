#pragma once

#include "player/rent/weapons_rent_config.h"

namespace meta {
class UIWeaponRentOfferView;
} // namespace meta

namespace player {

/// The screen of the rent offer. Its own rules are not the ones in force: those are remote.
class GunsRentControllerConfig final : public Asset, public IWeaponsRentConfig {
public:
    bool IsEnabled() const override { return _isEnabled; }
    int StartShowAfterLevel() const override { return _startShowAfterLevel; }
    int ShowEveryNLevel() const override { return _showEveryNLevel; }
    const Template<meta::UIWeaponRentOfferView>& WeaponRentOfferView() const { return _weaponRentOfferView; }
    const std::string& ViewsParentGroup() const { return _viewsParentGroup; }

    void Validate() const override;

private:
    bool _isEnabled = false;
    int _startShowAfterLevel = 0;
    int _showEveryNLevel = 0;
    Template<meta::UIWeaponRentOfferView> _weaponRentOfferView;
    std::string _viewsParentGroup;

    ENGINE_ASSET(GunsRentControllerConfig, (),
                 (_isEnabled, _startShowAfterLevel, _showEveryNLevel, _weaponRentOfferView, _viewsParentGroup))
};

/// Binds the GunsRentController with its rules and its screen.
class GunsRentInstaller final : public Installer {
public:
    explicit GunsRentInstaller(const GunsRentControllerConfig& config) : _config(config) {}
    void InstallBindings(Container& container) override;

private:
    const GunsRentControllerConfig& _config;
};

} // namespace player
