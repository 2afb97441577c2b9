#pragma once

#include <memory>
#include <string>
#include <vector>

#include "prelude.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace framework {

/// Swaps the materials on and below its object for outlined or highlighted copies, which all changers with the same
/// materials and settings share.
class MaterialChanger final : public Component {
public:
    void SetDefaultMaterial() { SetMaterials(false); }
    void SetMaterialWithEffects() { SetMaterials(true); }
    void SetMaterials(bool withEffects);

private:
    using Materials = std::vector<Ref<Material>>;

    struct MaterialSetup {
        Materials DefaultMaterials;
        Materials MaterialsWithEffects;
        /// Those of MaterialsWithEffects that are copies, which go with the setup.
        std::vector<std::unique_ptr<Material>> Copies;
    };

    struct RendererSetup {
        Ref<MeshRenderer> Renderer;
        /// Held with the other changers of the same materials, so that it lives as long as this changer, also once
        /// the shared map has let go of it.
        std::shared_ptr<const MaterialSetup> Setup;
    };

    void OnCreate() override;
    std::shared_ptr<const MaterialSetup> SetupFor(const Materials& materials) const;
    Ref<Material> WithEffects(Ref<Material> material, MaterialSetup& setup) const;

    bool m_EnableOutline = false;
    bool m_EnableHighlight = false;
    std::string m_OutlineWidthProperty = "_ASEOutlineWidth";
    float m_OutlineWidth = 0.0065f;
    std::string m_HighlightStrengthProperty = "_LineTransparency";

    std::vector<RendererSetup> m_Renderers;

    ENGINE_COMPONENT(MaterialChanger, (Component),
                     (m_EnableOutline, m_EnableHighlight, m_OutlineWidthProperty, m_OutlineWidth,
                      m_HighlightStrengthProperty))
};

} // namespace framework
