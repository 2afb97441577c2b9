/*
 * Carries the authored settings of the level services as a component, and hands them on when the
 * bindings are made.
 */
#pragma once

#include "game/loading/levels_loaders_installer.h"
#include "ui/environment/level_environment_config_applier.h"

namespace game {

class LocationsConfigs;

/// Binds the numbering, loading and environment of levels.
class LevelsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    // Must be set: Validate refuses an empty one, because InstallBindings passes it to
    // LocationsLevelsSystem.
    Ref<LocationsConfigs> _locationsConfigs;
    LevelsLoadersInstaller::Config _levelsLoadersConfig;
    ui::LevelEnvironmentConfigApplierInstaller::Config _levelEnvironmentConfigApplierConfig;

    ENGINE_COMPONENT(LevelsComponentInstaller, (ComponentInstaller),
                     (_locationsConfigs, _levelsLoadersConfig, _levelEnvironmentConfigApplierConfig))
};

} // namespace game
