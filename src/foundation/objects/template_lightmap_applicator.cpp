/*
 * Writes each listed renderer's lightmap index and scale-offset into its property overrides on
 * creation, and again whenever Init is called.
 */
#include "foundation/objects/template_lightmap_applicator.h"

#include "engine/render/renderer.h"

namespace foundation {

ENGINE_REGISTER(TemplateLightmapApplicator)

void TemplateLightmapApplicator::Init() {
    for (const RendererInfo& info : _rendererInfo) {
        if (!info.renderer) {
            Log::Warning("TemplateLightmapApplicator->Init->renderer is none");
            // An empty entry costs only itself; those after it are still applied.
            continue;
        }
        MaterialProperties& properties = info.renderer->Overrides();
        properties.SetFloat("_LightmapIndex", info.lightmapIndex);
        properties.SetVector("_LightmapScaleOffset", info.lightmapOffsetScale);
    }
}

} // namespace foundation
