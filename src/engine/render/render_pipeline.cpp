/*
 * Answers what the configuration says about passes and quality. Callers share the one pipeline
 * that Current returns, so switching a pass shows in later answers about active passes and layers.
 * Quality hands out a clamped copy and leaves the configured values as they are.
 */
#include "engine/render/render_pipeline.h"

#include "engine/assets/register.h"
#include "engine/core/global.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(RenderPipeline)

RenderPipeline& RenderPipeline::Current() {
    struct Loaded {
        Ref<RenderPipeline> pipeline = Assets::Load<RenderPipeline>("configs/render_pipeline");
    };
    return *Global<Loaded>().pipeline;
}

RenderPass* RenderPipeline::FindPass(ERenderPass kind, std::string_view name) {
    for (RenderPass& pass : _passes) {
        if (pass.kind == kind && (name.empty() || pass.name == name)) return &pass;
    }
    return nullptr;
}

void RenderPipeline::SetPassActive(ERenderPass kind, bool active, std::string_view name) {
    // Without a name only the first pass of the kind is switched, while IsActive looks at all of
    // them, so the kind can stay active through a second pass.
    if (RenderPass* pass = FindPass(kind, name)) pass->active = active;
}

bool RenderPipeline::IsActive(ERenderPass kind) const {
    return std::ranges::any_of(_passes, [kind](const RenderPass& pass) { return pass.kind == kind && pass.active; });
}

LayerMask RenderPipeline::LayersOnTop() const {
    LayerMask layers;
    for (const RenderPass& pass : _passes) {
        if (pass.kind == ERenderPass::RenderObjects && pass.active) layers.bits |= pass.layers.bits;
    }
    return layers;
}

QualityLevel RenderPipeline::Quality(int level) const {
    // An empty list would leave the clamp below with an upper bound of -1. With three levels, 7
    // gives the last and -1 the first.
    if (_qualityLevels.empty()) return {};
    QualityLevel quality = _qualityLevels[Math::Clamp(level, 0, QualityLevelCount() - 1)];
    quality.resolutionScale = Math::Clamp(quality.resolutionScale, 0.25f, 1);
    quality.antiAliasing = Math::Clamp(quality.antiAliasing, 0, 4); // All that OpenGL ES 3.0 promises.
    return quality;
}

} // namespace engine
