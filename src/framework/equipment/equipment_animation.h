#pragma once

#include <vector>

#include "framework/equipment/equipment_component.h"

namespace engine {
class Animator;
class AnimatorController;
} // namespace engine

namespace framework {

/// The names of a graph's clip and of the one to play instead.
struct AnimationClipPair {
    std::string Original;
    std::string Override;

    ENGINE_RECORD(AnimationClipPair, (Original, Override))
};

/// A graph with some of its clips replaced.
class AnimationOverrideClips {
public:
    /// Does nothing without an animator or without a graph.
    void AssignAnimations(Animator* animator) const;

private:
    Ref<AnimatorController> m_Controller;
    std::vector<AnimationClipPair> m_Clips;

    ENGINE_RECORD(AnimationOverrideClips, (m_Controller, m_Clips))
};

/// The clips of one equipment item, and those of the arms that hold it.
class EquipmentAnimationInfo final : public Asset {
public:
    static void AssignAnimations(Animator* animator, const AnimationOverrideClips& clips) {
        clips.AssignAnimations(animator);
    }
    void AssignEquipmentAnimation(Animator* animator) const { AssignAnimations(animator, m_EquipmentClips); }
    void AssignArmAnimations(Animator* animator) const { AssignAnimations(animator, m_FPArmsClips); }

private:
    AnimationOverrideClips m_EquipmentClips;
    AnimationOverrideClips m_FPArmsClips;

    ENGINE_ASSET(EquipmentAnimationInfo, (), (m_EquipmentClips, m_FPArmsClips))
};

/// The same clips, authored on the item's object.
class EquipmentAnimationHandler final : public Component, public IEquipmentComponent {
public:
    void Initialize(EquipmentItem& item) override;
    void OnSelected() override;
    static void AssignAnimations(Animator* animator, const AnimationOverrideClips& clips) {
        EquipmentAnimationInfo::AssignAnimations(animator, clips);
    }

private:
    AnimationOverrideClips m_EquipmentClips;
    AnimationOverrideClips m_FPArmsClips;

    Ref<EquipmentItem> m_EItem;

    ENGINE_COMPONENT(EquipmentAnimationHandler, (Component), (m_EquipmentClips, m_FPArmsClips))
};

} // namespace framework
