#pragma once

#include <map>

#include "framework/equipment/equipment_item.h"

namespace framework {

class EquipmentPhysicsHandler;
class FPArmsHandler;

/// Factors on the spread of the use rays.
struct UseRaySpread {
    float JumpSpreadMod = 0;
    float RunSpreadMod = 0;
    float CrouchSpreadMod = 0;
    float ProneSpreadMod = 0;
    float WalkSpreadMod = 0;
    float AimSpreadMod = 0;

    float For(const Humanoid& humanoid) const;

    ENGINE_RECORD(UseRaySpread,
                  (JumpSpreadMod, RunSpreadMod, CrouchSpreadMod, ProneSpreadMod, WalkSpreadMod, AimSpreadMod))
};

/// The names of the item properties that equipment reads.
struct ItemPropertiesDictionary {
    std::string AmmoProperty = "Ammo";
    std::string AmmoTypeProperty = "Ammo Type";
    std::string FireModeProperty = "Fire Mode";

    ENGINE_RECORD(ItemPropertiesDictionary, (AmmoProperty, AmmoTypeProperty, FireModeProperty))
};

struct QueuedSound {
    foundation::DelayedSound DelayedSound;
    /// In game time.
    float PlayTime = 0;
};

/// Owns the equipment items below it, keeps one of them active, and passes every use through its delays and spread.
/// Before the first equip and after Reset nothing is attached, and every request fails.
class EquipmentHandler final : public PlayerComponent {
public:
    /// Sent at each equip, before the item's own Equip.
    Message<> OnChangeItem;
    Activity<> UsingItem;

    Ref<EquipmentPhysicsHandler> EPhysicsHandler() const;
    Ref<FPArmsHandler> GetFPArmsHandler() const { return m_FPArmsHandler; }
    Ref<Animator> ArmsAnimator() const;
    Transform& ItemUseTransform() const { return *m_ItemUseTransform; }
    const ItemPropertiesDictionary& ItemProperties() const { return m_ItemProperties; }
    int ContinuouslyUsedTimes() const { return m_ContinuouslyUsedTimes; }
    bool HasAttachedItem() const { return m_AttachedEquipmentItem; }
    /// The attached one, or else the bare hands.
    Ref<EquipmentItem> GetEquipmentItem() const {
        return m_AttachedEquipmentItem ? m_AttachedEquipmentItem : m_Unarmed;
    }
    /// 0 gives the bare hands.
    Ref<EquipmentItem> GetEquipmentItem(int itemId) const;
    bool ContainsEquipmentItem(int itemId) const { return m_EquipmentItems.contains(itemId); }
    std::shared_ptr<Item> GetItem() const { return m_AttachedItem ? m_AttachedItem : GetPlayer()->EquippedItem.Get(); }

    void Reset();
    void EquipItem(std::shared_ptr<Item> item);
    /// The equipment item stays attached, and in view, until the next one is equipped.
    void UnequipItem();
    bool TryUse(bool continuously, int useType);
    /// Ends a continuous use before it runs out.
    void StopUsing();
    bool TryStartAim();
    void OnAimStop();
    bool TryStartReload() { return HasAttachedItem() && m_AttachedEquipmentItem->TryStartReload(); }
    bool IsDoneReloading() { return HasAttachedItem() && m_AttachedEquipmentItem->IsDoneReloading(); }
    void OnReloadStop();
    void OnGroundedChange(bool isGrounded);

    /// The spread is in degrees, before the humanoid's movement widens or narrows it.
    std::vector<Ray> GenerateItemUseRays(const Humanoid* humanoid, const Transform& anchor, int raysAmount,
                                         float equipmentSpreadMod) const;
    /// Fresh rays for one use of the attached item.
    std::vector<Ray> GenerateItemUseRays() const;

    // Sounds wait out their delay and are then dropped: the framework itself plays none.
    void PlayDelayedSound(const foundation::DelayedSound& sound) {
        m_QueuedSounds.push_back({sound, Time::Now() + sound.Delay});
    }
    void PlayDelayedSounds(std::span<const foundation::DelayedSound> sounds);
    void ClearDelayedSounds() { m_QueuedSounds.clear(); }

    // Each reaches the item's animator and the arms'.
    void Animator_SetFloat(NameHash parameter, float value) const;
    void Animator_SetInteger(NameHash parameter, int value) const {
        Animator_SetFloat(parameter, static_cast<float>(value));
    }
    void Animator_SetBool(NameHash parameter, bool value) const { Animator_SetInteger(parameter, value); }
    void Animator_SetTrigger(NameHash parameter) const { Animator_SetBool(parameter, true); }

    void Validate() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void MapToItsItem(EquipmentItem& equipment);
    void SetCharacterMovementSpeed(float multiplier) const;
    void ClearDelayedCamForces() const;

    Ref<FPArmsHandler> m_FPArmsHandler;
    Ref<Transform> m_ItemUseTransform;
    UseRaySpread m_UseRaySpread;
    ItemPropertiesDictionary m_ItemProperties;

    /// By item id; the bare hands are not among them.
    std::map<int, Ref<EquipmentItem>> m_EquipmentItems;
    Ref<EquipmentItem> m_Unarmed;
    Ref<EquipmentItem> m_AttachedEquipmentItem;
    std::shared_ptr<Item> m_AttachedItem;
    int m_ContinuouslyUsedTimes = 0;
    float m_NextTimeCanUseItem = -1;
    std::vector<QueuedSound> m_QueuedSounds;

    ENGINE_COMPONENT(EquipmentHandler, (PlayerComponent),
                     (m_FPArmsHandler, m_ItemUseTransform, m_UseRaySpread, m_ItemProperties))
};

} // namespace framework
