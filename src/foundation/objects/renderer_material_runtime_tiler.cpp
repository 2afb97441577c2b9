/*
 * Writes the tiling to the renderer's overrides whenever the component is enabled, with the last
 * two components at zero.
 */
#include "foundation/objects/renderer_material_runtime_tiler.h"

#include "engine/render/renderer.h"

namespace foundation {

ENGINE_REGISTER(RendererMaterialRuntimeTiler)

void RendererMaterialRuntimeTiler::OnEnable() {
    GetComponent<Renderer>()->Overrides().SetVector(PropertyId(_tilingPropertyName), {_tiling, 0, 0});
}

} // namespace foundation
