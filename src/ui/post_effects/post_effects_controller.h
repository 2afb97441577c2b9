#pragma once

#include "engine/render/render_pipeline.h"
#include "prelude.h"

namespace services {
class RemoteConfigStorageManager;
} // namespace services

namespace ui {

/// The remote flags of the optional render passes.
class PostEffectsRemoteConfig final : public Object {
public:
    explicit PostEffectsRemoteConfig(Named<services::RemoteConfigStorageManager, "effects_post"> manager)
        : _manager(manager) {}

    bool IsGlitchesActive() const;
    bool IsGrayscaleActive() const;
    bool IsRedEyesActive() const;
    bool IsDecalsActive() const;

private:
    struct RemoteConfigsKeys {
        static constexpr const char* GLITCHES = "effects_post_glitches";
        static constexpr const char* GRAYSCALE = "effects_post_grayscale";
        static constexpr const char* RED_EYES = "effects_post_red_eyes";
        static constexpr const char* DECALS = "effects_post_decals";
    };

    Ref<services::RemoteConfigStorageManager> _manager;
};

/// Switches the optional render passes by their remote flags, once, when the game scene starts.
class PostEffectsController final : public Object, public IInitializable {
public:
    explicit PostEffectsController(PostEffectsRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    void Initialize() override;

private:
    /// The engine's pipeline lists its optional passes by kind, so a pass is found by its kind, and by the name of
    /// the object that it draws where there are several of a kind, instead of by the type name of a feature.
    struct EffectsKeys {
        static constexpr ERenderPass GLITCH = ERenderPass::Glitch;
        static constexpr ERenderPass GRAYSCALE = ERenderPass::Grayscale;
        static constexpr ERenderPass RENDER_OBJECTS = ERenderPass::RenderObjects;
        static constexpr ERenderPass DECALS = ERenderPass::Decals;
        static constexpr const char* ENEMY_EYE_RENDER_OBJECTS = "EnemyEyeRenderObjects";
    };

    PostEffectsRemoteConfig& _remoteConfig;
};

/// Binds the PostEffectsController and its flags.
class PostEffectsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace ui
