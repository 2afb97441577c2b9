#pragma once

#include <string>
#include <vector>

#include "prelude.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
} // namespace engine

namespace framework {

class EquipmentHandler;

/// One look of the arms: the renderers from which mesh and materials are taken.
struct FPArmsInfo {
    std::string Name;
    Ref<SkinnedMeshRenderer> LeftArm;
    Ref<SkinnedMeshRenderer> RightArm;

    ENGINE_RECORD(FPArmsInfo, (Name, LeftArm, RightArm))
};

/// The first-person arms, which take on the field of view of the item that they hold.
class FPArmsHandler final : public Component {
public:
    Ref<Animator> GetAnimator() const { return m_Animator; }

    /// Shows the look after that one, and advances the index.
    void UpdateArms(int& selectedArmsIndex);
    void UpdateFOV();

    void Validate() const override { Require(m_EquipmentHandler, "m_EquipmentHandler is needed"); }

private:
    void OnCreate() override;

    Ref<Animator> m_Animator;
    Ref<EquipmentHandler> m_EquipmentHandler;
    std::string m_FovProperty = "_FOV";
    Ref<SkinnedMeshRenderer> m_LeftArm;
    Ref<SkinnedMeshRenderer> m_RightArm;
    std::vector<FPArmsInfo> m_FPArms;

    ENGINE_COMPONENT(FPArmsHandler, (Component),
                     (m_Animator, m_EquipmentHandler, m_FovProperty, m_LeftArm, m_RightArm, m_FPArms))
};

} // namespace framework
