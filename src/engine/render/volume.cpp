#include "engine/render/volume.h"

#include "engine/assets/register.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_scene.h"

namespace engine {

ENGINE_REGISTER(Volume)

// Grayscale and glitch are not passes of their own but strengths of the one full-screen copy that ends a frame, so
// that a picture is read back once whatever effects it has; cameras without post-processing are drawn after it.
PostEffects PostEffects::Blended() {
    PostEffects effects;
    for (const Volume* volume : Global<RenderScene>().volumes) volume->BlendInto(effects);
    const RenderPipeline& pipeline = RenderPipeline::Current();
    if (!pipeline.IsActive(ERenderPass::Glitch)) effects.glitch = 0;
    if (!pipeline.IsActive(ERenderPass::Grayscale)) effects.grayscale = 0;
    return effects;
}

void Volume::OnEnable() { Global<RenderScene>().volumes.Add(this); }
void Volume::OnDisable() { Global<RenderScene>().volumes.Remove(this); }

void Volume::BlendInto(PostEffects& effects) const {
    if (_vignette > 0) {
        const Color from = effects.vignette.a > 0 ? effects.vignette : _vignetteColor.WithAlpha(0);
        effects.vignette = Math::Lerp(from, _vignetteColor.WithAlpha(_vignette), _weight);
    }
    if (_glitch > 0) effects.glitch = Math::Lerp(effects.glitch, _glitch, _weight);
    if (_grayscale > 0) effects.grayscale = Math::Lerp(effects.grayscale, Math::Clamp01(_grayscale), _weight);
    if (_grayscaleWeights != Vector3(0)) {
        effects.grayscaleWeights = Math::Lerp(effects.grayscaleWeights, _grayscaleWeights, _weight);
    }
}

} // namespace engine
