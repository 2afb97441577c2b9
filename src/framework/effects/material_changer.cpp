#include "framework/effects/material_changer.h"

#include <map>

#include "engine/render/mesh_renderer.h"

namespace framework {

ENGINE_REGISTER(MaterialChanger)

void MaterialChanger::SetMaterials(bool withEffects) {
    for (const auto& [renderer, setup] : m_Renderers) {
        if (renderer) renderer->SetSharedMaterials(withEffects ? setup->MaterialsWithEffects : setup->DefaultMaterials);
    }
}

void MaterialChanger::OnCreate() {
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>(EInactive::Include))
        m_Renderers.push_back({renderer, &SetupFor(renderer->SharedMaterials())});
    SetDefaultMaterial();
}

const MaterialChanger::MaterialSetup& MaterialChanger::SetupFor(const Materials& materials) const {
    auto& setups = Global<std::map<std::vector<const Material*>, MaterialSetup>>();
    const auto [entry, isNew] = setups.try_emplace({materials.begin(), materials.end()});
    MaterialSetup& setup = entry->second;
    if (isNew) {
        setup.DefaultMaterials = materials;
        for (const Ref<Material> material : materials) setup.MaterialsWithEffects.push_back(WithEffects(material));
    }
    return setup;
}

Ref<Material> MaterialChanger::WithEffects(Ref<Material> material) const {
    if (!material || !(m_EnableOutline || m_EnableHighlight)) return material;
    auto& copy = static_cast<Material&>(Assets::Adopt(material->Copy()));
    copy.SetName(material->Name() + "_WithEffects");
    copy.SetFloat(m_OutlineWidthProperty, m_EnableOutline ? m_OutlineWidth : 0);
    copy.SetFloat(m_HighlightStrengthProperty, m_EnableHighlight ? 1 : 0);
    return copy;
}

} // namespace framework
