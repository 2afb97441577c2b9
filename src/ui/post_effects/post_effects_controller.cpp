/*
 * Copies four remote flags into the render pipeline's optional passes, one SetPassActive call per
 * flag, when the controller is initialized. The flags are read through a small wrapper around the
 * config storage, which the controller holds by reference, so the installer binds both.
 */
#include "ui/post_effects/post_effects_controller.h"

#include "engine/render/render_pipeline.h"
#include "services/remote_configs/remote_config_storage_manager.h"
#include "services/remote_configs/remote_configs_extensions.h"

namespace ui {

using services::RemoteConfigsExtensions::GetBool;

bool PostEffectsRemoteConfig::IsGlitchesActive() const {
    return GetBool(*_manager, RemoteConfigsKeys::GLITCHES, false);
}
bool PostEffectsRemoteConfig::IsGrayscaleActive() const {
    return GetBool(*_manager, RemoteConfigsKeys::GRAYSCALE, false);
}
bool PostEffectsRemoteConfig::IsRedEyesActive() const { return GetBool(*_manager, RemoteConfigsKeys::RED_EYES, false); }
bool PostEffectsRemoteConfig::IsDecalsActive() const { return GetBool(*_manager, RemoteConfigsKeys::DECALS, false); }

// The flags are read here and not watched, so a value that changes later reaches the pipeline only
// if this runs again.
void PostEffectsController::Initialize() {
    RenderPipeline& pipeline = RenderPipeline::Current();
    pipeline.SetPassActive(EffectsKeys::GLITCH, _remoteConfig.IsGlitchesActive());
    pipeline.SetPassActive(EffectsKeys::GRAYSCALE, _remoteConfig.IsGrayscaleActive());
    // The extra name narrows the switch to the enemy eyes: with the kind alone, the call would not
    // say which RenderObjects pass the red-eyes flag means.
    pipeline.SetPassActive(EffectsKeys::RENDER_OBJECTS, _remoteConfig.IsRedEyesActive(),
                           EffectsKeys::ENEMY_EYE_RENDER_OBJECTS);
    pipeline.SetPassActive(EffectsKeys::DECALS, _remoteConfig.IsDecalsActive());
}

void PostEffectsInstaller::InstallBindings(Container& container) {
    container.Bind<PostEffectsController>().AsInterfaces().Eager();
    container.Bind<PostEffectsRemoteConfig>().Eager();
}

} // namespace ui
