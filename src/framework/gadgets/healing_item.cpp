/*
 * Makes equipping the item the use of it: Equip starts a routine that plays the effects, changes
 * the health once and at last stops the player's Healing.
 */
#include "framework/gadgets/healing_item.h"

#include "engine/core/random.h"
#include "framework/equipment/equipment_handler.h"

namespace framework {

ENGINE_REGISTER(HealingItemInfo)
ENGINE_REGISTER(HealingItem)

void HealingItem::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    m_H = InfoAs<HealingItemInfo>();
}

void HealingItem::Equip(Item* item) {
    // A second equip during a heal is ignored, so that one item does not heal twice.
    if (m_Healing) return;
    AssignArmAnimations();
    EHandler().Animator_SetFloat(animHash_UseSpeed, m_H->HealingSettings.HealAnimSpeed);
    EHandler().Animator_SetTrigger(animHash_Use);
    ShowModelOf(item);
    Events().OnEquipped(true);
    m_Healing = StartRoutine(HealRoutine());
}

Routine HealingItem::HealRoutine() {
    const auto& settings = m_H->HealingSettings;
    // With a delay of 1 and a speed of 2, the health changes after 0.5 seconds and Healing stops
    // after 1.
    const float untilHealed = settings.UpdateHealthDelay / settings.HealAnimSpeed;
    PlayEffects(settings.HealingCameraForces, settings.HealingAudio);
    EHandler().Animator_SetTrigger(animHash_Use);
    co_await Seconds(untilHealed);
    Events().OnUse();
    GetPlayer()->ChangeHealth.Try({.Delta = Random::Range(settings.HealAmount)});
    co_await Seconds(settings.UpdateHealthDelay - untilHealed);
    GetPlayer()->Healing.ForceStop();
}

} // namespace framework
