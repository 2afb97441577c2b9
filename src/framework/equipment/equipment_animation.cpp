/*
 * Replaces clips in animator graphs: the item's once, in Initialize, and the arms' at each
 * OnSelected, because the arms belong to the handler and serve its other items too.
 */
#include "framework/equipment/equipment_animation.h"

#include "engine/animation/animator.h"
#include "framework/equipment/equipment_handler.h"

namespace framework {

ENGINE_REGISTER(EquipmentAnimationInfo)
ENGINE_REGISTER(EquipmentAnimationHandler)

void AnimationOverrideClips::AssignAnimations(Animator* animator) const {
    if (!animator || !m_Controller) return;
    AnimatorController::Overrides overrides;
    for (const AnimationClipPair& pair : m_Clips) overrides[pair.Original] = pair.Override;
    animator->SetController(m_Controller->WithOverrides(overrides));
}

void EquipmentAnimationHandler::Initialize(EquipmentItem& item) {
    m_EItem = item;
    AssignAnimations(item.GetAnimator(), m_EquipmentClips);
}

// Initialize must have run, as it sets the item used here.
void EquipmentAnimationHandler::OnSelected() { AssignAnimations(m_EItem->EHandler().ArmsAnimator(), m_FPArmsClips); }

} // namespace framework
