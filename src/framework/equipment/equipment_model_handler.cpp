/*
 * Picks the skin and the field of view for a view model and writes them to its renderer and shared
 * materials. UpdateSkinIDProperty remembers the item's property and index, from which UpdateSkin
 * then steps on. Both go through UpdateItemRenderer, while the field of view is set separately.
 */
#include "framework/equipment/equipment_model_handler.h"

#include "framework/extensions/item_selection.h"
#include "framework/items/item.h"

namespace framework {

ENGINE_REGISTER(EquipmentModelInfo)

void EquipmentModelHandler::UpdateSkinIDProperty(Item* item) {
    if (!HasSkins() || !item || !item->HasProperty(m_FPModelSettings->SkinIDProperty)) return;
    const std::vector<EquipmentSkin>& skins = m_FPModelSettings->Skins;
    m_AttachedSkinProperty = item->GetProperty(m_FPModelSettings->SkinIDProperty);
    // With three skins, a property of 7 gives index 2 and one of -1 gives 0; the property keeps
    // its own value. HasSkins above ensures that the upper bound is not negative.
    m_CurrentSkinIndex = Math::Clamp(m_AttachedSkinProperty->Integer(), 0, static_cast<int>(skins.size()) - 1);
    UpdateItemRenderer(skins[m_CurrentSkinIndex]);
}

void EquipmentModelHandler::UpdateSkin() {
    if (!HasSkins()) return;
    // Select takes the index by reference and moves it on, so the write below stores the new
    // index.
    UpdateItemRenderer(
        *ItemSelection::Select(m_FPModelSettings->Skins, m_CurrentSkinIndex, ItemSelection::Method::Sequence));
    if (m_AttachedSkinProperty && m_AttachedSkinProperty->Type() == ItemPropertyType::Integer)
        m_AttachedSkinProperty->SetInternalValueSilently(static_cast<float>(m_CurrentSkinIndex));
}

void EquipmentModelHandler::UpdateItemRenderer(const EquipmentSkin& skin) const {
    m_EquipmentModel->SetSharedMesh(skin.SharedMesh);
    m_EquipmentModel->SetSharedMaterials(skin.SharedMaterials);
}

void EquipmentModelHandler::UpdateMaterialsFov() const {
    // Checked before the call because TargetFOV() dereferences the settings.
    if (IsComplete()) UpdateMaterialsFOV(TargetFOV());
}

void EquipmentModelHandler::UpdateMaterialsFOV(float fov) const {
    if (!IsComplete()) return;
    if (!HasSkins()) {
        for (Material* material : m_EquipmentModel->SharedMaterials())
            material->SetFloat(m_FPModelSettings->FovProperty, fov);
        return;
    }
    // Skins share materials, and each is set once.
    std::vector<Material*> materials;
    // Goes through the materials of all skins, not just the one shown, so that a later change of
    // skin needs no new pass.
    for (const EquipmentSkin& skin : m_FPModelSettings->Skins) {
        for (Material* material : skin.SharedMaterials) {
            if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
        }
    }
    for (Material* material : materials) material->SetFloat(m_FPModelSettings->FovProperty, fov);
}

float EquipmentModelHandler::GetMaterialFOV() const {
    // A missing renderer, settings or material gives 0.
    const Material* material = IsComplete() ? m_EquipmentModel->SharedMaterial() : nullptr;
    return material ? material->GetFloat(m_FPModelSettings->FovProperty) : 0;
}

} // namespace framework
