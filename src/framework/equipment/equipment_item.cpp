/*
 * Turns an item's authored info into what the player sees and hears: animator parameters, delayed
 * sounds, camera forces and the item's own events. Initialize has to run first, because the other
 * methods reach the animators and the sound queue through the handler stored there. The aim hooks
 * switch the idle pose and stamp the time against which CanAim compares.
 */
#include "framework/equipment/equipment_item.h"

#include "framework/camera/camera_physics_handler.h"
#include "framework/equipment/equipment_handler.h"

namespace framework {

ENGINE_REGISTER(EquipmentItem)
ENGINE_REGISTER(EquipmentFixer)

void EquipmentItem::Initialize(EquipmentHandler& handler) {
    m_EHandler = handler;
    EAnimation().AssignEquipmentAnimation(GetAnimator());
}

void EquipmentItem::Equip(Item* item) {
    // The arms take this item's animations before the trigger below, which the handler passes to
    // the arms' animator as well as the item's.
    AssignArmAnimations();
    EHandler().Animator_SetTrigger(animHash_Equip);
    EHandler().Animator_SetFloat(animHash_UnequipSpeed, EInfo().Unequipping.AnimationSpeed);
    EHandler().Animator_SetFloat(animHash_EquipSpeed, EInfo().Equipping.AnimationSpeed);
    PlayEffects(EInfo().Equipping.CameraForces, EInfo().Equipping.Audio);
    GetPlayer()->CameraPhysics().AimHeadbobMod = EInfo().Aiming.AimCamHeadbobMod;
    // The bare hands pass null here: the skin is then left alone, while the field of view is still
    // set.
    ShowModelOf(item);
    Events().OnEquipped(true);
}

void EquipmentItem::Unequip() {
    PlayEffects(EInfo().Unequipping.CameraForces, {});
    EHandler().Animator_SetTrigger(animHash_Unequip);
    Events().OnEquipped(false);
}

void EquipmentItem::OnAimStart() {
    EHandler().Animator_SetInteger(animHash_IdleIndex, 0);
    // Counted from the start of aiming, not its end: with a threshold of 0.5 and a start at 10,
    // CanAim stays false until the clock has passed 10.5, even if aiming stopped at 10.1.
    m_NextTimeCanAim = Time::Now() + EInfo().Aiming.AimThreshold;
    Events().OnAim(true);
}

void EquipmentItem::OnAimStop() {
    EHandler().Animator_SetInteger(animHash_IdleIndex, 1);
    Events().OnAim(false);
}

void EquipmentItem::Validate() const {
    Require(m_GeneralInfo.EquipmentInfo && m_GeneralInfo.EquipmentAnimationInfo,
            "EquipmentInfo and EquipmentAnimationInfo are needed");
    m_GeneralInfo.EquipmentModel.Validate();
}

void EquipmentItem::AssignArmAnimations() const { EAnimation().AssignArmAnimations(EHandler().ArmsAnimator()); }

void EquipmentItem::ShowModelOf(Item* item) {
    EModel().UpdateSkinIDProperty(item);
    EModel().UpdateMaterialsFov();
}

void EquipmentItem::PlayEffects(std::span<const player::DelayedCameraForce> forces,
                                std::span<const foundation::DelayedSound> sounds) const {
    EHandler().PlayDelayedSounds(sounds);
    GetPlayer()->CameraPhysics().PlayDelayedCameraForces(forces);
}

} // namespace framework
