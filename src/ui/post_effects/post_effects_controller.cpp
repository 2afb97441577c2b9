#include "ui/post_effects/post_effects_controller.h"

#include "engine/render/render_pipeline.h"
#include "services/remote_configs/remote_config_storage_manager.h"
#include "services/remote_configs/remote_configs_extensions.h"

namespace ui {

using services::RemoteConfigsExtensions::GetBool;

bool PostEffectsRemoteConfig::IsGlitchesActive() const { return GetBool(*_manager, "effects_post_glitches", false); }
bool PostEffectsRemoteConfig::IsGrayscaleActive() const { return GetBool(*_manager, "effects_post_grayscale", false); }
bool PostEffectsRemoteConfig::IsRedEyesActive() const { return GetBool(*_manager, "effects_post_red_eyes", false); }
bool PostEffectsRemoteConfig::IsDecalsActive() const { return GetBool(*_manager, "effects_post_decals", false); }

void PostEffectsController::Initialize() {
    RenderPipeline& pipeline = RenderPipeline::Current();
    pipeline.SetPassActive(ERenderPass::Glitch, _remoteConfig.IsGlitchesActive());
    pipeline.SetPassActive(ERenderPass::Grayscale, _remoteConfig.IsGrayscaleActive());
    pipeline.SetPassActive(ERenderPass::RenderObjects, _remoteConfig.IsRedEyesActive(), "EnemyEyeRenderObjects");
    pipeline.SetPassActive(ERenderPass::Decals, _remoteConfig.IsDecalsActive());
}

void PostEffectsInstaller::InstallBindings(Container& container) {
    container.Bind<PostEffectsController>().AsInterfaces().Eager();
    container.Bind<PostEffectsRemoteConfig>().Eager();
}

} // namespace ui
