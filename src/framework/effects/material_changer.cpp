#include "framework/effects/material_changer.h"

#include <map>
#include <memory>
#include <tuple>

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
        m_Renderers.push_back({renderer, SetupFor(renderer->SharedMaterials())});
    SetDefaultMaterial();
}

namespace {

/// A changer's materials and its settings, which changers with the same ones share. The materials themselves are the
/// key, not a sum of their hashes, which two different sets can share; and so are the settings, so that no changer
/// shows copies made to another's settings.
using SetupKey = std::tuple<std::vector<const Material*>, bool, bool, float, std::string, std::string>;

} // namespace

std::shared_ptr<const MaterialChanger::MaterialSetup> MaterialChanger::SetupFor(const Materials& materials) const {
    auto& setups = Global<std::map<SetupKey, std::shared_ptr<MaterialSetup>>>();
    // A freed material leaves its address to the next one, so the map forgets the setups of materials that are gone;
    // the changers that hold such a setup keep it.
    std::erase_if(setups, [](const auto& entry) {
        const auto& [key, setup] = entry;
        for (size_t i = 0; i < setup->DefaultMaterials.size(); ++i) {
            if (std::get<0>(key)[i] && !setup->DefaultMaterials[i]) return true;
        }
        return false;
    });
    const auto [entry, isNew] = setups.try_emplace({{materials.begin(), materials.end()},
                                                    m_EnableOutline,
                                                    m_EnableHighlight,
                                                    m_OutlineWidth,
                                                    m_OutlineWidthProperty,
                                                    m_HighlightStrengthProperty});
    if (isNew) {
        auto setup = std::make_shared<MaterialSetup>();
        setup->DefaultMaterials = materials;
        for (const Ref<Material> material : materials)
            setup->MaterialsWithEffects.push_back(WithEffects(material, *setup));
        entry->second = std::move(setup);
    }
    return entry->second;
}

Ref<Material> MaterialChanger::WithEffects(Ref<Material> material, MaterialSetup& setup) const {
    if (!material || !(m_EnableOutline || m_EnableHighlight)) return material;
    Material& copy = *setup.Copies.emplace_back(material->Copy());
    copy.SetName(material->Name() + "_WithEffects");
    copy.SetFloat(m_OutlineWidthProperty, m_EnableOutline ? m_OutlineWidth : 0);
    copy.SetFloat(m_HighlightStrengthProperty, m_EnableHighlight ? 1 : 0);
    return copy;
}

} // namespace framework
