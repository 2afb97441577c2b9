/*
 * Declares the scene component that gathers the settings of a level's services and passes them to
 * their installers.
 */
#pragma once

#include "enemies/civilians/npcs_controller.h"
#include "foundation/paths/path_finder_installer.h"
#include "prelude.h"
#include "ui/damage_numbers/damage_values_installer.h"

namespace player {
// A declaration is enough for a class that is held through a Ref; the source file includes the
// full definitions.
class GunsRentControllerConfig;
} // namespace player

namespace meta {
class OffersInstallerConfig;
} // namespace meta

namespace ui {

class SlowMotionInstallerConfigs;

/// Installs the services that a level is played with.
class GameplayComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<SlowMotionInstallerConfigs> _slowMotionConfigs;
    // This and the next two are held by value and are nested types, which cannot be declared
    // ahead, so the headers of their installers have to be included above.
    foundation::PathFinderInstaller::Config _pathFinderInstallerConfig;
    DamageValuesInstaller::Config _damageValuesInstallerConfig;
    enemies::NpcsControllerInstaller::Config _npcControllerInstallerConfig;
    Ref<meta::OffersInstallerConfig> _offersInstallerConfig;
    Ref<player::GunsRentControllerConfig> _gunsRentControllerConfig;

    ENGINE_COMPONENT(GameplayComponentInstaller, (ComponentInstaller),
                     (_slowMotionConfigs, _pathFinderInstallerConfig, _damageValuesInstallerConfig,
                      _npcControllerInstallerConfig, _offersInstallerConfig, _gunsRentControllerConfig))
};

} // namespace ui
