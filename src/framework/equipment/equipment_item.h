/*
 * Gives each kind of equipment a common set of authored references, events and virtual hooks that
 * the handler can drive without knowing the concrete class. Initialize ties the item to its
 * handler, Equip and Unequip bracket its time in the hands, and the use, reload and aim hooks come
 * in between. The defaults refuse uses and reloads but allow aiming, so a derived class overrides
 * just what it supports. The protected helpers let an override of Equip reuse single steps of the
 * base version.
 */
#pragma once

#include <span>

#include "engine/animation/animator.h"
#include "framework/entities/player.h"
#include "framework/equipment/equipment_animation.h"
#include "framework/equipment/equipment_model_handler.h"
#include "framework/events/authored_value_event.h"
#include "player/motion/equipment_physics_info.h"
#include "player/weapons/configs/equipment_item_info.h"

namespace framework {

// Declared and not included, because the handler's header includes this one.
class EquipmentHandler;

/// Base of what the player's hands show and do for one kind of inventory item.
class EquipmentItem : public PlayerComponent {
public:
    struct GeneralInfo {
        /// Its name in the item database; empty for the bare hands.
        std::string CorrespondingItem;
        // Validate insists on this and on the animation info, since EInfo() and EAnimation()
        // dereference them unchecked.
        Ref<player::EquipmentItemInfo> EquipmentInfo;
        Ref<framework::EquipmentAnimationInfo> EquipmentAnimationInfo;
        Ref<engine::Animator> Animator;
        // May be empty: the physics handler then ignores steps, jumps and landings.
        Ref<player::EquipmentPhysicsInfo> EquipmentPhysicsInfo;
        /// The point about which the view model sways.
        Ref<Transform> PhysicsPivot;
        EquipmentModelHandler EquipmentModel;

        ENGINE_RECORD(GeneralInfo, (CorrespondingItem, EquipmentInfo, EquipmentAnimationInfo, Animator,
                                    EquipmentPhysicsInfo, PhysicsPivot, EquipmentModel))
    };

    // The base class raises OnEquipped and OnAim, with true at the start and false at the end. It
    // leaves OnReload and OnUse alone.
    struct GeneralEvents {
        SimpleBoolEvent OnEquipped;
        SimpleBoolEvent OnReload;
        SimpleBoolEvent OnAim;
        AuthoredEvent OnUse;
        /// Nothing raises it.
        AuthoredEvent OnChangeUseMode;

        ENGINE_RECORD(GeneralEvents, (OnEquipped, OnReload, OnAim, OnUse, OnChangeUseMode))
    };

    // Valid after Initialize, as the reference is dereferenced without a check.
    EquipmentHandler& EHandler() const { return *m_EHandler; }
    const player::EquipmentItemInfo& EInfo() const { return *m_GeneralInfo.EquipmentInfo; }
    const EquipmentAnimationInfo& EAnimation() const { return *m_GeneralInfo.EquipmentAnimationInfo; }
    EquipmentModelHandler& EModel() { return m_GeneralInfo.EquipmentModel; }
    Ref<player::EquipmentPhysicsInfo> EPhysics() const { return m_GeneralInfo.EquipmentPhysicsInfo; }
    Ref<Animator> GetAnimator() const { return m_GeneralInfo.Animator; }
    Ref<Transform> PhysicsPivot() const { return m_GeneralInfo.PhysicsPivot; }
    const std::string& CorrespondingItemName() const { return m_GeneralInfo.CorrespondingItem; }
    GeneralEvents& Events() { return m_GeneralEvents; }

    // An override has to call this one, or else store no handler and lose the item's own
    // animations.
    virtual void Initialize(EquipmentHandler& handler);
    /// The bare hands get no item.
    virtual void Equip(Item* item);
    // Leaves the model in view: it plays the camera forces and the unequip trigger, and reports
    // false to OnEquipped.
    virtual void Unequip();

    // The rays span is a view of the caller's storage, so an override that needs the rays after
    // returning must copy them.
    virtual bool TryUseOnce(std::span<const Ray>, [[maybe_unused]] int useType) { return false; }
    virtual bool TryUseContinuously(std::span<const Ray>, [[maybe_unused]] int useType) { return false; }
    virtual void OnUseStart() {}
    virtual void OnUseEnd() {}
    virtual bool TryChangeUseMode() { return false; }
    virtual float GetUseRaySpreadMod() const { return 1; }
    virtual float GetTimeBetweenUses() const { return m_UseThreshold; }
    virtual bool CanBeUsed() const { return true; }
    virtual int GetUseRaysAmount() const { return 1; }

    // The handler forwards this and IsDoneReloading while an equipment item is attached, and
    // otherwise answers false itself.
    virtual bool TryStartReload() { return false; }
    /// Asked each frame of a reload, which it also advances.
    virtual bool IsDoneReloading() { return false; }
    virtual void OnReloadStop() {}

    // The comparison is strict, so aiming is still refused at the very moment stamped by
    // OnAimStart.
    virtual bool CanAim() const { return m_NextTimeCanAim < Time::Now(); }
    virtual void OnAimStart();
    virtual void OnAimStop();

    void Validate() const override;

protected:
    /// Throws when the authored info is of another class.
    template <class Info>
    Info& InfoAs() const {
        Info* info = m_GeneralInfo.EquipmentInfo.As<Info>();
        if (!info) Assets::ThrowWrongType("EquipmentInfo", TypeName<Info>());
        return *info;
    }

    void AssignArmAnimations() const;
    void ShowModelOf(Item* item);
    void PlayEffects(std::span<const player::DelayedCameraForce> forces,
                     std::span<const foundation::DelayedSound> sounds) const;

    /// Seconds between two uses.
    float m_UseThreshold = 0.1f;
    // The base neither reads nor advances this; a derived class that limits its own rate of use
    // has to do both.
    float m_NextTimeCanUse = 0;

private:
    /// 0 while aiming, else 1.
    static constexpr NameHash animHash_IdleIndex = "Idle Index";
    static constexpr NameHash animHash_EquipSpeed = "Equip Speed";
    static constexpr NameHash animHash_Equip = "Equip";
    static constexpr NameHash animHash_UnequipSpeed = "Unequip Speed";
    static constexpr NameHash animHash_Unequip = "Unequip";

    GeneralInfo m_GeneralInfo;
    GeneralEvents m_GeneralEvents;

    Ref<EquipmentHandler> m_EHandler;
    float m_NextTimeCanAim = 0;

    ENGINE_COMPONENT(EquipmentItem, (PlayerComponent), (m_GeneralInfo, m_GeneralEvents))
};

/// An author's list of equipment items; it does nothing.
class EquipmentFixer final : public Component {
    std::vector<Ref<EquipmentItem>> m_EquipmentItems;

    ENGINE_COMPONENT(EquipmentFixer, (Component), (m_EquipmentItems))
};

} // namespace framework
