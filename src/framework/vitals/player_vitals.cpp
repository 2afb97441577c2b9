/*
 * Spends the player's stamina on running and jumping, and lets it grow back after a pause. Running
 * and regrowth are applied on update and jumps as they start, all through one clamped change. The
 * listener on Stamina puts off the regrowth after a drop, whatever caused it.
 */
#include "framework/vitals/player_vitals.h"

#include "framework/entities/player.h"

namespace framework {

ENGINE_REGISTER(PlayerVitals)

void PlayerVitals::OnCreate() {
    EntityVitals::OnCreate();
    // Without a player the component switches itself off, since the update reads m_Player
    // unchecked.
    if (!FindHub(m_Player)) return SetEnabled(false);
    // Set before the listener is added, so that the starting value cannot begin a pause.
    m_Player->Stamina.Set(m_StaminaStat.InitialValue);
    m_Player->Stamina.AddChangeListener(this, &PlayerVitals::OnStaminaChanged);
    m_Player->Jump.AddStartListener(this, [this] { ChangeStamina(-m_StaminaStat.JumpStaminaTake); });
}

void PlayerVitals::OnUpdate() {
    EntityVitals::OnUpdate();
    if (m_Player->Run.Active()) {
        // Scaled by the frame time, so the rate holds at any frame rate: at 12 a second, 100 lasts
        // a little over 8 seconds.
        ChangeStamina(-m_StaminaStat.DepletionSpeed * Time::Delta());
    } else if (Time::Now() > m_NextAllowedStaminaRegen) {
        ChangeStamina(m_StaminaStat.RegenSpeed * Time::Delta());
    }
}

void PlayerVitals::OnStaminaChanged(float stamina) {
    // Only a drop moves the time on; regrowth must not, or it would keep stopping itself. With a
    // pause of 3, a jump at second 10 holds regrowth back until second 13 has passed.
    if (stamina < m_Player->Stamina.GetPreviousValue())
        m_NextAllowedStaminaRegen = Time::Now() + m_StaminaStat.RegenPause;
}

void PlayerVitals::ChangeStamina(float delta) {
    m_Player->Stamina.Set(Math::Clamp(m_Player->Stamina.Get() + delta, 0, Player::MAX_STAMINA));
}

} // namespace framework
