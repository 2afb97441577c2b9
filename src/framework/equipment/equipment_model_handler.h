#pragma once

#include <string>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"
#include "prelude.h"

namespace framework {

class Item;
class ItemProperty;

struct EquipmentSkin {
    std::string Name;
    Ref<Mesh> SharedMesh;
    std::vector<Ref<Material>> SharedMaterials;

    ENGINE_RECORD(EquipmentSkin, (Name, SharedMesh, SharedMaterials))
};

/// The skins of a view model, and the field of view in which it is drawn.
class EquipmentModelInfo final : public Asset {
public:
    bool HasSkins() const { return !Skins.empty(); }

    /// A material's property.
    std::string FovProperty = "_FOV";
    float TargetFOV = 45;
    /// An item's property.
    std::string SkinIDProperty = "Skin ID";
    std::vector<EquipmentSkin> Skins;

    ENGINE_ASSET(EquipmentModelInfo, (), (FovProperty, TargetFOV, SkinIDProperty, Skins))
};

/// Puts the skin and the field of view on a view model's renderer. Without a renderer it does nothing.
class EquipmentModelHandler {
public:
    float TargetFOV() const { return m_FPModelSettings->TargetFOV; }
    bool HasSkins() const { return IsComplete() && m_FPModelSettings->HasSkins(); }

    /// Shows the skin that the item's property names.
    void UpdateSkinIDProperty(Item* item);
    /// Shows the next skin, and writes it to that property, if it is an integer, without a word.
    void UpdateSkin();
    void UpdateItemRenderer(const EquipmentSkin& skin) const;
    void UpdateMaterialsFov() const;
    void UpdateMaterialsFOV(float fov) const;
    float GetMaterialFOV() const;

    void Validate() const { Require(m_FPModelSettings, "m_FPModelSettings is needed"); }

private:
    bool IsComplete() const { return m_EquipmentModel && m_FPModelSettings; }

    Ref<MeshRenderer> m_EquipmentModel;
    Ref<EquipmentModelInfo> m_FPModelSettings;

    Ref<ItemProperty> m_AttachedSkinProperty;
    int m_CurrentSkinIndex = 0;

    ENGINE_RECORD(EquipmentModelHandler, (m_EquipmentModel, m_FPModelSettings))
};

} // namespace framework
