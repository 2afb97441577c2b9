/*
 * Holds the authored look of a level as small records, which are handed out by value, so changing
 * a result leaves the asset as it was. Switches stand apart from the settings they govern, so fog,
 * vignette and sky can stay filled in while they are off. The defaults alone do not pass Validate:
 * the distances start at 0 and have to be authored.
 */
#pragma once

#include "engine/render/camera.h"
#include "prelude.h"

namespace engine {
class Material;
}

namespace game {

/// The light, fog, sky and viewing distances of a level.
class LevelEnvironmentConfigs final : public Asset {
public:
    struct LightningConfig {
        Color Sky = Color::Clear;
        Color Equator = Color::Clear;
        Color Ground = Color::Clear;

        ENGINE_RECORD(LightningConfig, (Sky, Equator, Ground))
    };

    // Validate wants End beyond Start, but only while the fog is on.
    struct FogConfig {
        // The type is qualified because the field has the same name, which would otherwise change
        // what Color means inside this struct.
        engine::Color Color = engine::Color::Clear;
        float Start = 0;
        float End = 0;

        ENGINE_RECORD(FogConfig, (Color, Start, End))
    };

    struct CameraConfigData {
        float FarClipPlane() const { return _farClipPlane; }

        ECameraClear CameraClearFlags = ECameraClear::SolidColor;
        Color CameraBackgroundColor = Color::Clear;
        float _farClipPlane = 0;

        ENGINE_RECORD(CameraConfigData, (CameraClearFlags, CameraBackgroundColor, _farClipPlane))
    };

    // Validate does not look at the weight, so its range is up to whoever authors it.
    struct VignetteConfigData {
        bool IsEnable = false;
        float Weight = 0;

        ENGINE_RECORD(VignetteConfigData, (IsEnable, Weight))
    };

    struct ShadowsConfigData {
        float BlobShadowsDistance() const { return _blobShadowsDistance; }

        float _blobShadowsDistance = 0;

        ENGINE_RECORD(ShadowsConfigData, (_blobShadowsDistance))
    };

    struct HudConfigData {
        float EnemyHudMaxDistance() const { return _enemyHudMaxDistance; }

        float _enemyHudMaxDistance = 0;

        ENGINE_RECORD(HudConfigData, (_enemyHudMaxDistance))
    };

    void Validate() const override;

    LightningConfig LightningConfigs() const { return _lightningConfigs; }
    bool IsFogOn() const { return _fog; }
    FogConfig FogConfigs() const { return _fogConfigs; }
    bool UseCommonDirectionalLight() const { return _useCommonDirectionalLight; }
    LayerMask CommonDirectionalLightRenderingLayers() const { return _commonDirectionalLightRenderingLayers; }
    CameraConfigData CameraConfig() const { return _cameraConfig; }
    VignetteConfigData VignetteConfig() const { return _vignetteConfig; }
    ShadowsConfigData ShadowsConfig() const { return _shadowsConfigData; }
    HudConfigData HudConfig() const { return _hudConfig; }
    bool IsSkyboxCustom() const { return _isSkyboxCustom; }
    // May be empty unless IsSkyboxCustom is true, so ask that first.
    Ref<Material> SkyboxMaterial() const { return _skyboxMaterial; }

private:
    LightningConfig _lightningConfigs;
    // On by default with a range of 0 to 0, so a new asset needs either a range or this switch
    // turned off.
    bool _fog = true;
    FogConfig _fogConfigs;
    bool _useCommonDirectionalLight = true;
    LayerMask _commonDirectionalLightRenderingLayers;
    CameraConfigData _cameraConfig;
    VignetteConfigData _vignetteConfig;
    ShadowsConfigData _shadowsConfigData;
    HudConfigData _hudConfig;
    bool _isSkyboxCustom = false;
    Ref<Material> _skyboxMaterial;

    ENGINE_ASSET(LevelEnvironmentConfigs, (Asset),
                 (_lightningConfigs, _fog, _fogConfigs, _useCommonDirectionalLight,
                  _commonDirectionalLightRenderingLayers, _cameraConfig, _vignetteConfig, _shadowsConfigData,
                  _hudConfig, _isSkyboxCustom, _skyboxMaterial))
};

} // namespace game
