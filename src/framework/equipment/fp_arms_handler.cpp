/*
 * Dresses the first-person arms: UpdateArms copies mesh and materials from the chosen look, and
 * UpdateFOV matches the arms' materials to the current equipment's field of view. OnCreate
 * subscribes UpdateFOV to item changes, so the arms follow without being asked.
 */
#include "framework/equipment/fp_arms_handler.h"

#include "engine/animation/animator.h"
#include "framework/equipment/equipment_handler.h"
#include "framework/extensions/item_selection.h"

namespace framework {
namespace {

void CopyLook(const SkinnedMeshRenderer& source, SkinnedMeshRenderer& arm) {
    arm.SetSharedMesh(source.SharedMesh());
    arm.SetSharedMaterials(source.SharedMaterials());
}

} // namespace

ENGINE_REGISTER(FPArmsHandler)

void FPArmsHandler::UpdateArms(int& selectedArmsIndex) {
    const FPArmsInfo* arms = ItemSelection::Select(m_FPArms, selectedArmsIndex, ItemSelection::Method::Sequence);
    // With no look to select, the arms keep their present one.
    if (!arms) return;
    CopyLook(*arms->LeftArm, *m_LeftArm);
    CopyLook(*arms->RightArm, *m_RightArm);
}

void FPArmsHandler::UpdateFOV() {
    // Falls back to the bare hands' model when nothing is attached.
    const float fov = m_EquipmentHandler->GetEquipmentItem()->EModel().TargetFOV();
    for (const SkinnedMeshRenderer* arm : {m_LeftArm, m_RightArm}) {
        if (!arm) continue;
        for (const Ref<Material>& material : arm->SharedMaterials()) material->SetFloat(m_FovProperty, fov);
    }
}

void FPArmsHandler::OnCreate() { m_EquipmentHandler->OnChangeItem.AddListener(this, &FPArmsHandler::UpdateFOV); }

} // namespace framework
