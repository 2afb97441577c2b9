#pragma once

#include "foundation/device/device_power.h"
#include "prelude.h"

namespace engine {
class Light;
class Material;
class Volume;
} // namespace engine

namespace foundation {
class CamerasController;
} // namespace foundation

namespace game {
class ILevelsSystem;
class LevelEnvironmentConfigs;
} // namespace game

namespace ui {

/// Binds the LevelEnvironmentConfigApplier.
class LevelEnvironmentConfigApplierInstaller final : public Installer {
public:
    struct Config {
        void Validate() const;

        Ref<Light> CommonDirectionLight;
        Ref<Volume> VignetteVolume;
        foundation::EDevicePower MinDevicePowerForFog = foundation::EDevicePower::NONE;

        ENGINE_RECORD(Config, (CommonDirectionLight, VignetteVolume, MinDevicePowerForFog))
    };

    explicit LevelEnvironmentConfigApplierInstaller(const Config& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    Config _config;
};

/// Gives the scene the light, fog, sky and vignette of each level that is chosen.
class LevelEnvironmentConfigApplier final : public Object, public IInitializable, public IDisposable {
public:
    /// Raised once everything is in place.
    Event<const game::LevelEnvironmentConfigs&> ConfigChanged;

    LevelEnvironmentConfigApplier(const LevelEnvironmentConfigApplierInstaller::Config& config,
                                  game::ILevelsSystem& levelsSystem, foundation::CamerasController& camerasController);

    void Initialize() override;
    void Dispose() override;

    void LoadLevelEnvironmentConfigs(const game::LevelEnvironmentConfigs& configs);
    /// Takes the present sky as that of levels without their own.
    void CashDefaultSkyboxMaterial();

private:
    void ApplyLight(const game::LevelEnvironmentConfigs& configs);
    void ApplyFog(const game::LevelEnvironmentConfigs& configs) const;
    void ApplySkybox(const game::LevelEnvironmentConfigs& configs) const;
    void ApplyCameras();

    Ref<Light> _commonDirectionalLight;
    Ref<Volume> _vignetteVolume;
    foundation::EDevicePower _minDevicePowerForFog;
    game::ILevelsSystem& _levelsSystem;
    foundation::CamerasController& _camerasController;
    bool _isFogAvailable = true;
    Ref<const game::LevelEnvironmentConfigs> _currentConfigs;
    Ref<Material> _defaultSkyboxMaterial;
};

} // namespace ui
