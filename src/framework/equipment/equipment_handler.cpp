/*
 * Switches the player's equipment items on and off and passes use, aim and reload to the attached
 * one. OnCreate maps the items by inventory id, and EquipItem picks from that map, with the bare
 * hands standing for no item. One shared time, m_NextTimeCanUseItem, holds back use and aim after
 * equipping or unequipping. TryUse starts a use, and OnUpdate ends it once no other has followed
 * for a short while.
 */
#include "framework/equipment/equipment_handler.h"

#include "engine/core/random.h"
#include "framework/camera/camera_physics_handler.h"
#include "framework/equipment/equipment_physics_handler.h"
#include "framework/equipment/fp_arms_handler.h"
#include "framework/items/item.h"
#include "framework/items/item_database.h"
#include "framework/melee/unarmed.h"

namespace framework {
namespace {

/// A continuous use ends after twice the item's time between uses, or after this long.
constexpr float LONGEST_PAUSE_IN_USE = 0.3f;

} // namespace

ENGINE_REGISTER(EquipmentHandler)

float UseRaySpread::For(const Humanoid& humanoid) const {
    // Stances do not add up: the first active one below counts, times the aim factor. With
    // AimSpreadMod 0.5 and JumpSpreadMod 3, an aimed jump gives 1.5, even while Run is active.
    const float aim = humanoid.Aim.Active() ? AimSpreadMod : 1;
    if (humanoid.Jump.Active()) return aim * JumpSpreadMod;
    if (humanoid.Run.Active()) return aim * RunSpreadMod;
    if (humanoid.Crouch.Active()) return aim * CrouchSpreadMod;
    if (humanoid.Prone.Active()) return aim * ProneSpreadMod;
    return humanoid.Walk.Active() ? aim * WalkSpreadMod : aim;
}

Ref<EquipmentPhysicsHandler> EquipmentHandler::EPhysicsHandler() const {
    return GetComponent<EquipmentPhysicsHandler>();
}

Ref<Animator> EquipmentHandler::ArmsAnimator() const {
    return m_FPArmsHandler ? m_FPArmsHandler->GetAnimator() : nullptr;
}

// Id 0 means the bare hands, which OnCreate keeps out of the map. An id without equipment gives
// null, so EquipItem needs a mapped one.
Ref<EquipmentItem> EquipmentHandler::GetEquipmentItem(int itemId) const {
    if (itemId == 0) return m_Unarmed;
    return ContainsEquipmentItem(itemId) ? m_EquipmentItems.at(itemId) : nullptr;
}

void EquipmentHandler::Reset() {
    // A use under way ends with its item: with nothing attached no frame would end it, and UsingItem stayed on.
    StopUsing();
    UnequipItem();
    // The item's object goes out with the reference, or the next equip could not switch it off and two would show.
    if (EquipmentItem* attached = std::exchange(m_AttachedEquipmentItem, nullptr))
        attached->GetObject().SetActive(false);
    // Cancels the wait that UnequipItem has just set, so it must come after that call.
    m_NextTimeCanUseItem = -1;
    ClearDelayedCamForces();
    ClearDelayedSounds();
}

void EquipmentHandler::EquipItem(std::shared_ptr<Item> item) {
    ClearDelayedSounds();
    ClearDelayedCamForces();
    if (HasAttachedItem()) m_AttachedEquipmentItem->GetObject().SetActive(false);
    m_AttachedItem = item;
    m_AttachedEquipmentItem = GetEquipmentItem(item ? item->Id() : 0);

    EquipmentItem& equipment = *m_AttachedEquipmentItem;
    equipment.GetObject().SetActive(true);
    for (IEquipmentComponent* component : equipment.GetComponents<IEquipmentComponent>()) component->OnSelected();
    SetCharacterMovementSpeed(GetPlayer()->Aim.Active() ? equipment.EInfo().Aiming.AimMovementSpeedMod : 1);
    m_NextTimeCanUseItem = Time::Now() + equipment.EInfo().Equipping.Duration;
    // Listeners already find the new item attached, though its Equip has not run yet.
    OnChangeItem.Send();
    equipment.Equip(item.get());
}

// Lets go of the inventory item only. The equipment stays attached, its object untouched, until
// the next EquipItem or Reset switches it off.
void EquipmentHandler::UnequipItem() {
    if (!HasAttachedItem()) return;
    m_AttachedItem = nullptr;
    m_NextTimeCanUseItem = Time::Now() + m_AttachedEquipmentItem->EInfo().Unequipping.Duration;
    m_AttachedEquipmentItem->Unequip();
}

bool EquipmentHandler::TryUse(bool continuously, int useType) {
    // The time must have passed: if it is 10.5, a use at exactly 10.5 is refused, while
    // TryStartAim no longer objects.
    if (!HasAttachedItem() || m_NextTimeCanUseItem >= Time::Now()) return false;
    EquipmentItem& equipment = *m_AttachedEquipmentItem;
    const std::vector<Ray> rays = GenerateItemUseRays();
    if (!(continuously ? equipment.TryUseContinuously(rays, useType) : equipment.TryUseOnce(rays, useType)))
        return false;
    // Only the first success of a run starts the use; later ones just raise the count, which
    // StopUsing sets back to 0.
    if (!UsingItem.Active()) {
        UsingItem.ForceStart();
        equipment.OnUseStart();
    }
    ++m_ContinuouslyUsedTimes;
    return true;
}

void EquipmentHandler::StopUsing() {
    // OnUpdate calls this on every frame after the pause, so the check keeps OnUseEnd from
    // repeating.
    if (!UsingItem.Active()) return;
    UsingItem.ForceStop();
    GetEquipmentItem()->OnUseEnd();
    m_ContinuouslyUsedTimes = 0;
}

bool EquipmentHandler::TryStartAim() {
    if (!HasAttachedItem() || m_NextTimeCanUseItem > Time::Now()) return false;
    const auto& aiming = m_AttachedEquipmentItem->EInfo().Aiming;
    if (!aiming.AimWhileAirborne && !GetPlayer()->IsGrounded.Get()) return false;
    if (!aiming.Enabled || !m_AttachedEquipmentItem->CanAim()) return false;
    SetCharacterMovementSpeed(aiming.AimMovementSpeedMod);
    m_AttachedEquipmentItem->OnAimStart();
    return true;
}

void EquipmentHandler::OnAimStop() {
    if (!HasAttachedItem()) return;
    SetCharacterMovementSpeed(1);
    m_AttachedEquipmentItem->OnAimStop();
}

void EquipmentHandler::OnReloadStop() {
    ClearDelayedCamForces();
    if (HasAttachedItem()) m_AttachedEquipmentItem->OnReloadStop();
}

// Ends an aim that TryStartAim would refuse in the air.
void EquipmentHandler::OnGroundedChange(bool isGrounded) {
    if (HasAttachedItem() && !isGrounded && !m_AttachedEquipmentItem->EInfo().Aiming.AimWhileAirborne)
        GetPlayer()->Aim.ForceStop();
}

std::vector<Ray> EquipmentHandler::GenerateItemUseRays(const Humanoid* humanoid, const Transform& anchor,
                                                       int raysAmount, float equipmentSpreadMod) const {
    const float spread = equipmentSpreadMod * (humanoid ? m_UseRaySpread.For(*humanoid) : 1);
    std::vector<Ray> rays;
    for (int count = 0; count < raysAmount; ++count) {
        // The two angles are drawn separately, so they fill a square, not a circle: an equipment
        // modifier of 2 and a stance factor of 1.5 give -3 to 3 for each. They are in the anchor's
        // space, hence TransformVector before they turn its forward direction.
        const Vector3 angles{Random::Range(-spread, spread), Random::Range(-spread, spread), 0};
        rays.push_back(
            {anchor.Position(), Math::Normalized(Math::Euler(anchor.TransformVector(angles)) * anchor.Forward())});
    }
    return rays;
}

std::vector<Ray> EquipmentHandler::GenerateItemUseRays() const {
    const EquipmentItem& equipment = *GetEquipmentItem();
    return GenerateItemUseRays(GetPlayer(), ItemUseTransform(), equipment.GetUseRaysAmount(),
                               equipment.GetUseRaySpreadMod());
}

void EquipmentHandler::PlayDelayedSounds(std::span<const foundation::DelayedSound> sounds) {
    for (const foundation::DelayedSound& sound : sounds) PlayDelayedSound(sound);
}

void EquipmentHandler::Animator_SetFloat(NameHash parameter, float value) const {
    if (HasAttachedItem() && m_AttachedEquipmentItem->GetAnimator())
        m_AttachedEquipmentItem->GetAnimator()->SetFloat(parameter, value);
    if (Animator* arms = ArmsAnimator()) arms->SetFloat(parameter, value);
}

void EquipmentHandler::Validate() const {
    Require(m_ItemUseTransform, "m_ItemUseTransform is needed");
    Require(GetComponentInChildren<Unarmed>(EInactive::Include), "the bare hands must be below it");
}

void EquipmentHandler::OnCreate() {
    m_Unarmed = GetComponentInChildren<Unarmed>(EInactive::Include);
    for (EquipmentItem* equipment : GetComponentsInChildren<EquipmentItem>(EInactive::Include)) {
        if (equipment != m_Unarmed) MapToItsItem(*equipment);
        // The item comes before its components, so that they meet one that has already been given
        // this handler.
        equipment->Initialize(*this);
        for (IEquipmentComponent* component : equipment->GetComponents<IEquipmentComponent>())
            component->Initialize(*equipment);
        equipment->GetObject().SetActive(false);
    }
}

void EquipmentHandler::OnUpdate() {
    std::erase_if(m_QueuedSounds, [](const QueuedSound& sound) { return Time::Now() >= sound.PlayTime; });
    if (!HasAttachedItem()) return;
    // A time of 0.1 between uses gives a pause of 0.2; 0.5 would give 1 and is cut to 0.3.
    const float pause = Math::Clamp(2 * m_AttachedEquipmentItem->GetTimeBetweenUses(), 0, LONGEST_PAUSE_IN_USE);
    if (Time::Now() > GetPlayer()->UseItem.LastExecutionTime() + pause) StopUsing();
}

void EquipmentHandler::MapToItsItem(EquipmentItem& equipment) {
    const ItemInfo* info = ItemDatabase::GetItemByName(equipment.CorrespondingItemName());
    // The first item found for an id keeps it; a later one is only logged. A name without an item
    // record leaves the equipment unmapped.
    if (info && !m_EquipmentItems.emplace(info->Id(), equipment).second)
        Log::Warning("There are multiple equipment items that correspond to the same item under '{}'", Name());
}

void EquipmentHandler::SetCharacterMovementSpeed(float multiplier) const {
    // A multiplier of 1 restores the item's own speed: with MovementSpeedMod 0.9, an aim factor of
    // 0.5 gives 0.45, and OnAimStop brings back 0.9.
    GetPlayer()->MovementSpeedFactor.Set(m_AttachedEquipmentItem->EInfo().General.MovementSpeedMod * multiplier);
}

void EquipmentHandler::ClearDelayedCamForces() const { GetPlayer()->CameraPhysics().ClearQueuedCamForces(); }

} // namespace framework
