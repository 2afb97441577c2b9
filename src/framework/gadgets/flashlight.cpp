/*
 * Handles a press of the switch in two steps: sound, camera force and animation at once, then the
 * light itself after SwitchDuration.
 */
#include "framework/gadgets/flashlight.h"

#include "framework/effects/light_effect.h"
#include "framework/equipment/equipment_handler.h"

namespace framework {

ENGINE_REGISTER(FlashlightInfo)
ENGINE_REGISTER(Flashlight)

void Flashlight::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    m_F = InfoAs<FlashlightInfo>();
    // The wait between uses equals the delay of the light, so a second press cannot come before
    // the first is due to take effect.
    m_UseThreshold = m_F->FlashlightSettings.SwitchDuration;
}

void Flashlight::Equip(Item* item) {
    EquipmentItem::Equip(item);
    EHandler().Animator_SetFloat(animHash_UseSpeed, m_F->FlashlightSettings.AnimSwitchSpeed);
}

bool Flashlight::TryUseOnce(std::span<const Ray>, int) {
    if (Time::Now() < m_NextTimeCanUse) return false;
    const auto& settings = m_F->FlashlightSettings;
    PlayEffects({&settings.SwitchPressCamForce, 1},
                {m_LastSwitchState ? &settings.SwitchOffClip : &settings.SwitchOnClip, 1});
    EHandler().Animator_SetTrigger(animHash_Use);
    // Flipped after the clip is chosen and before the routine reads it: the clip goes by the old
    // state, the light by the new.
    m_LastSwitchState = !m_LastSwitchState;
    // With no light there is no routine, and so no OnUse event either.
    if (m_FlashlightSettings.Light) StartRoutine(SwitchRoutine());
    m_NextTimeCanUse = Time::Now() + m_UseThreshold;
    return true;
}

Routine Flashlight::SwitchRoutine() {
    co_await Seconds(m_F->FlashlightSettings.SwitchDuration);
    Events().OnUse();
    const auto& [light, fades] = m_FlashlightSettings;
    if (m_LastSwitchState) {
        light->Play(fades);
    } else {
        light->Stop(fades);
    }
}

} // namespace framework
