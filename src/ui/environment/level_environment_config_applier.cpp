/*
 * Puts a level's environment settings into the scene whenever the levels system announces a level.
 * Initialize rates the device, subscribes and keeps the present sky; LoadLevelEnvironmentConfigs
 * then sets light, fog, cameras, vignette and sky, and tells its listeners last. The settings are
 * kept, so that a camera which registers later receives them through ApplyCameras. Dispose ends
 * both subscriptions.
 */
#include "ui/environment/level_environment_config_applier.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/volume.h"
#include "foundation/cameras/cameras_controller.h"
#include "foundation/device/device_power_detector.h"
#include "game/levels/level_config.h"
#include "game/levels/level_environment_configs.h"
#include "game/levels/levels_system.h"

namespace ui {

// Both are used without a null check each time a level is applied, so they have to be set in the
// scene.
void LevelEnvironmentConfigApplierInstaller::Config::Validate() const {
    Require(CommonDirectionLight && VignetteVolume, "the shared light or the vignette volume is missing");
}

void LevelEnvironmentConfigApplierInstaller::InstallBindings(Container& container) {
    container.Bind<LevelEnvironmentConfigApplier>().AsInterfacesAndSelf().With(_config).Eager();
}

LevelEnvironmentConfigApplier::LevelEnvironmentConfigApplier(
    const LevelEnvironmentConfigApplierInstaller::Config& config, game::ILevelsSystem& levelsSystem,
    foundation::CamerasController& camerasController)
    : _commonDirectionalLight(config.CommonDirectionLight),
      _vignetteVolume(config.VignetteVolume),
      _minDevicePowerForFog(config.MinDevicePowerForFog),
      _levelsSystem(levelsSystem),
      _camerasController(camerasController) {}

void LevelEnvironmentConfigApplier::Initialize() {
    // Asked once and kept for all later levels.
    _isFogAvailable = foundation::DevicePowerDetector::Reaches(_minDevicePowerForFog);
    _levelsSystem.LevelConfigChanged.Add(
        this, [this](int, const game::LevelConfig& level) { LoadLevelEnvironmentConfigs(level.EnvironmentConfig()); });
    // The player's camera arrives with the actor, which may be after the first level has been chosen.
    _camerasController.Registered.Add(this, &LevelEnvironmentConfigApplier::ApplyCameras);
    // This has to precede the first custom sky, or that sky would be taken for the default.
    CashDefaultSkyboxMaterial();
}

// Both handlers lead back to this object, so they are removed before either event can call a
// disposed applier.
void LevelEnvironmentConfigApplier::Dispose() {
    _levelsSystem.LevelConfigChanged.RemoveAll(this);
    _camerasController.Registered.RemoveAll(this);
}

void LevelEnvironmentConfigApplier::CashDefaultSkyboxMaterial() { _defaultSkyboxMaterial = Environment::Current().sky; }

void LevelEnvironmentConfigApplier::LoadLevelEnvironmentConfigs(const game::LevelEnvironmentConfigs& configs) {
    // Set before ApplyCameras runs below, since that method reads the settings from this field and
    // takes no argument.
    _currentConfigs = configs;
    ApplyLight(configs);
    ApplyFog(configs);
    ApplyCameras();
    _vignetteVolume->SetEnabled(configs.VignetteConfig().IsEnable);
    _vignetteVolume->SetWeight(configs.VignetteConfig().Weight);
    ApplySkybox(configs);
    // Raised last, so that a listener finds the light, fog, cameras, vignette and sky of the new
    // level already in place.
    ConfigChanged(configs);
}

void LevelEnvironmentConfigApplier::ApplyLight(const game::LevelEnvironmentConfigs& configs) {
    // The layers are written even when the level switches the shared light off.
    _commonDirectionalLight->SetLitLayers(configs.CommonDirectionalLightRenderingLayers());
    _commonDirectionalLight->SetEnabled(configs.UseCommonDirectionalLight());

    Environment& environment = Environment::Current();
    environment.ambientSky = configs.LightningConfigs().Sky;
    environment.ambientEquator = configs.LightningConfigs().Equator;
    environment.ambientGround = configs.LightningConfigs().Ground;
}

// The engine takes no light from the sky (the ambient light is the gradient set above), so a new sky leaves no
// lighting to recompute.
void LevelEnvironmentConfigApplier::ApplySkybox(const game::LevelEnvironmentConfigs& configs) const {
    // A level without a sky of its own gets the default back, so a custom sky does not carry over
    // from the level before.
    const Ref<Material> sky = configs.IsSkyboxCustom() ? configs.SkyboxMaterial() : _defaultSkyboxMaterial;
    if (Environment::Current().sky != sky) Environment::Current().sky = sky;
}

void LevelEnvironmentConfigApplier::ApplyFog(const game::LevelEnvironmentConfigs& configs) const {
    Environment& environment = Environment::Current();
    // Fog needs both the device and the level to allow it: a weak device shows none even where the
    // level asks for it.
    environment.fog = _isFogAvailable && configs.IsFogOn();
    // With fog off, the colour and distances keep their earlier values, and the next level with
    // fog overwrites them.
    if (!environment.fog) return;
    environment.fogColor = configs.FogConfigs().Color;
    environment.fogStart = configs.FogConfigs().Start;
    environment.fogEnd = configs.FogConfigs().End;
}

void LevelEnvironmentConfigApplier::ApplyCameras() {
    // A camera can register before any level has been applied. It is passed over then, and set up
    // when the first level loads.
    if (!_currentConfigs) return;
    const auto settings = _currentConfigs->CameraConfig();
    const Ref<Camera> gameCamera = _camerasController.TryGetCamera(foundation::ECameraId::GAME);
    for (const foundation::ECameraId id : {foundation::ECameraId::GAME, foundation::ECameraId::MAIN}) {
        const Ref<Camera> camera = _camerasController.TryGetCamera(id);
        // Both ids can lead to the same camera, which is then set up once, under GAME. Without a
        // game camera the main one is still served, because it differs from null.
        if (!camera || (id == foundation::ECameraId::MAIN && camera == gameCamera)) continue;
        camera->SetClearFlags(settings.CameraClearFlags);
        camera->SetBackgroundColor(settings.CameraBackgroundColor);
        camera->SetFarClip(settings.FarClipPlane());
    }
}

} // namespace ui
