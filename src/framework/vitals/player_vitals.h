/*
 * Declares the vitals that add stamina to those of any entity: authored rates in one record, and
 * beside them the player and the time from which stamina may grow again.
 */
#pragma once

#include "framework/vitals/entity_vitals.h"

namespace framework {

class Player;

/// Vitals with stamina, which running and jumping spend.
class PlayerVitals final : public EntityVitals {
public:
    // The two speeds are per second, the jump's cost is per jump and the pause is in seconds. With
    // these defaults, the 10 that a jump takes are back 0.4 seconds after the pause of 3.
    struct StaminaSettings {
        float InitialValue = 100;
        float DepletionSpeed = 12;
        float JumpStaminaTake = 10;
        float RegenPause = 3;
        float RegenSpeed = 25;

        ENGINE_RECORD(StaminaSettings, (InitialValue, DepletionSpeed, JumpStaminaTake, RegenPause, RegenSpeed))
    };

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStaminaChanged(float stamina);
    void ChangeStamina(float delta);

    StaminaSettings m_StaminaStat;

    // On the clock of Time::Now(); it moves on with each drop in stamina.
    float m_NextAllowedStaminaRegen = 0;
    Ref<Player> m_Player;

    ENGINE_COMPONENT(PlayerVitals, (EntityVitals), (m_StaminaStat))
};

} // namespace framework
